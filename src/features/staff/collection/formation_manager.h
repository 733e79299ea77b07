#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/collections/ordered_map.h"

class StaffInst;

// Which owned staff stands in which slot of each stage, the stages' sums of what they bring, and the bodies of the
// current stage's placed staff.
class FormationManager {
public:
    FormationManager();

    // Slot index to staff id; made empty on first use.
    OrderedMap<int, int>& GetFormationStaffs(int stageId);
    // Null for an empty slot. A slot that names no staff is cleared.
    std::shared_ptr<StaffInst> GetFormationStaff(int slotIndex, int stageId);
    int FindEnalbeSlotIndex(int stageId);
    int GetEquipStaffCount(int stageId) { return static_cast<int>(GetFormationStaffs(stageId).Count()); }

    // Only an owned staff, into an unlocked slot; whoever held it leaves.
    void Place(int slotIndex, int stageId, StaffInst& staff);
    void Place(int slotIndex, int stageId, int id);
    // An empty slot is left alone.
    void Remove(int slotIndex, int stageId);

    void StaffStatRefresh();
    void StaffLevelUpUpdate();
    // One refresh of the bodies runs at a time: a later one waits for it, and a refresh ends once the stage that it
    // began on is no longer the current one.
    void StaffUpdate(bool init);

private:
    Routine RefreshBodies(bool init, int ticket);

    OrderedMap<int, OrderedMap<int, int>> _formation;
    std::vector<int> _equipStaffIds;
    int _issuedRefreshes = 0, _finishedRefreshes = 0;
};
