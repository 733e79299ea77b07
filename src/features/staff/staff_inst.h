#pragma once

#include <span>
#include <string>

#include "statics/staff/staff_collection_tables.h"

// One collectable staff member: their row, whether they are owned, their level and where they work. What follows from
// the level is read from the upgrade table when asked for, so the order in which the tables load does not matter.
// There is one for each row, shared by everything that works on the collection.
class StaffInst {
public:
    static constexpr int NOWHERE = -1;

    explicit StaffInst(const Statics::StaffData& data) : _data(data) {}
    StaffInst(const StaffInst&) = delete;
    StaffInst& operator=(const StaffInst&) = delete;

    int ID() const { return _data.id; }
    const std::string& Name() const { return _data.name; }
    EStaffGradeType Grade() const { return EStaffGradeType(_data.grade_type); }
    int OpenStageId() const { return _data.open_stage_id; }

    bool IsUnlock() const { return _isUnlock; }
    void Lock() { _isUnlock = false; }
    void Unlock() { _isUnlock = true; }
    int EquipStageId() const { return _equipStageId; }
    int EquipSlotIndex() const { return _equipSlotIndex; }
    bool IsEquipped() const { return _equipStageId >= 0 && _equipSlotIndex >= 0; }
    // These two write the collection's file.
    void Equip(int stageId, int slotIndex);
    void Unequip();
    // Applies saved values.
    void Load(int level, int exp, bool isUnlock, int equipStageId, int equipSlotIndex);

    int Level() const { return _level; }
    int MaxLevel() const { return static_cast<int>(Steps().size()); }
    // Raises the level by up to `value` and writes the file; nothing at the top or for no levels.
    void LevelUp(int value);
    // Copies acquired so far, never spent: the thresholds are cumulative. The next is -1 at the top.
    int Exp() const { return _exp; }
    void AddExp() { ++_exp; }
    int NeedExp() const { return _level < MaxLevel() ? Steps()[_level].needExp : -1; }
    // Where the current level's band of experience starts.
    int PrevNeedExp() const { return _level >= 1 && _level <= MaxLevel() ? Steps()[_level - 1].needExp : 0; }
    bool CanLevelUp() const { return _level < MaxLevel() && NeedExp() >= 0 && _exp >= NeedExp(); }

    // With what the levels add; the Prev forms are one level lower.
    float Speed() const;
    int Capacity() const;
    int Income() const;
    float PrevSpeed() const;
    int PrevCapacity() const;
    int PrevIncome() const;
    // Only for ordering staff.
    float TotalAbility() const;

private:
    std::span<const Statics::StaffUpgradeInfo> Steps() const;
    template <class Value>
    Value Gained(Value Statics::StaffUpgradeInfo::* amount, int levels) const;

    const Statics::StaffData& _data;
    int _level = 0, _exp = 0, _equipStageId = NOWHERE, _equipSlotIndex = NOWHERE;
    bool _isUnlock = true;
};
