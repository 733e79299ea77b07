#pragma once

#include <memory>

#include "world/workers/worker.h"

class StaffInst;
class StaffRoomInst;
class StaffSkin;
class TextLabel;

// The body of a member of staff in a stage. It does a worker's jobs at its own record's speed and capacity, wears its
// record's clothes, and waits to start until whoever places it lets it.
class Staff : public Worker {
public:
    Ref<StaffSkin> staffSkin;
    // Only the staff room's bodies have these.
    Ref<TextLabel> levelText;
    Ref<GameObject> helloBalloon;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeSkin(int skinIndex, bool /*isPlayDoorOpenFx*/) override { ChangeSkin(skinIndex); }
    // A staff id in the collection; a staff room member's id in the staff room.
    void ChangeSkin(int skinIndex) override;
    int MaxCount() const override;
    float MoveSpeed() const override;

    const std::shared_ptr<StaffInst>& GetStaffInst() const { return _staffInst; }
    const std::shared_ptr<StaffRoomInst>& GetStaffRoomInst() const { return _staffRoomInst; }
    bool WaitSpawn() const { return _waitSpawn; }
    void SetWaitSpawn(bool wait) { _waitSpawn = wait; }
    // The collection's level, from 0; 0 in the staff room.
    int Level() const;

    // Takes the record and the look of this staff; nothing for an id that has no record.
    void ChangeStaffID(int id);
    void ChangeStageStaff(int stageId, int index);
    // After a level up: the speeds again.
    void StaffLevelUp();
    void StageStaffLevelUp() { UpdateLevel(); }
    void UpdateLevel();

private:
    Routine StatSetWait();
    Routine StageStatSetWait();
    void SetSpeeds();
    float WalkAnimationSpeed() const;
    void Rename(const std::string& name);

    std::shared_ptr<StaffInst> _staffInst;
    std::shared_ptr<StaffRoomInst> _staffRoomInst;
    bool _waitSpawn = true;
};
