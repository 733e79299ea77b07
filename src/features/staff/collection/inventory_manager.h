#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/collections/ordered_map.h"

class StaffInst;

// What the player has of the staff collection: every staff in display order, those owned, the ids that are new or
// ready to level up, and for each stage its unlocked slots and the ads watched towards the slots that ads open.
class InventoryManager {
public:
    using StaffList = std::vector<std::shared_ptr<StaffInst>>;

    // Slot indices in the order they were unlocked, by stage id.
    OrderedMap<int, std::vector<int>> StaffSlotUnlockIndex;
    // Ads watched so far, by stage id and slot index.
    OrderedMap<int, OrderedMap<int, int>> StaffSlotRvCount;
    bool isDescendingSort = true, isStageSort = true;

    // Marks every staff not owned and gives each main stage its empty slot lists.
    InventoryManager();

    // Reads both files and restores the placements.
    void OnLoad();
    // Acquires one copy: the first makes the staff owned and new, the one that reaches the next threshold makes it
    // ready to level up. Writes the staff file.
    void UnlockStaff(StaffInst& staff);

    const StaffList& Staffs() const { return _staffs; }
    const StaffList& UnlockStaffs() const { return _unlockStaffs; }
    std::vector<int>& NewStaffList() { return _newStaffList; }
    std::vector<int>& UpgradableStaffList() { return _upgradableStaffList; }
    bool IsExistUnlockStaff() const { return !_unlockStaffs.empty(); }
    bool IsSlotUnlocked(int stageId, int slotIndex) const;

    void SortStaff();
    // Appends without looking for the slot; callers do.
    void SlotUnlock(int slotIndex, int stageId);
    void SlotUpdate(int stageId);
    void StaffSlotSave() const;
    void StaffSave() const;
    std::string GetUnlockStaffForAnalytics() const;

    // The two files' names.
    static std::string StaffFileName();
    static std::string SlotFileName();

private:
    void StaffLoad();
    void StaffSlotLoad();
    void EquipStaffLoad();
    void ShowRedDot() const;

    StaffList _staffs, _unlockStaffs;
    std::vector<int> _newStaffList, _upgradableStaffList;
};
