/*
 * Keeps two tables of staff by stage, the unlock marks and the levels. Both live in one StaffRooms
 * record that PerRun supplies, and both accessors return references into it, so a change made by
 * one caller is seen by the next. Reading an absent stage with operator[] adds it with an empty
 * list, while Find leaves the table as it was.
 */
#include "features/staff/staff_room_manager.h"
#include "engine/core/runtime.h"

#include "engine/core/log.h"

void StaffRoomManager::Init() { NotBuiltYet("StaffRoomManager::Init"); }
void StaffRoomManager::StaffUpdate(bool) { NotBuiltYet("StaffRoomManager::StaffUpdate"); }
bool StaffRoomManager::IsStageExistStaff(int) {
    NotBuiltYet("StaffRoomManager::IsStageExistStaff");
    return {};
}

namespace {

struct StaffRooms {
    OrderedMap<int, std::vector<int>> staffUnlock, staffLevel;
};

}  // namespace

OrderedMap<int, std::vector<int>>& StaffRoomManager::StaffUnlock() { return PerRun<StaffRooms>().staffUnlock; }
OrderedMap<int, std::vector<int>>& StaffRoomManager::StaffLevel() { return PerRun<StaffRooms>().staffLevel; }

void StaffRoomManager::StageStaffUnlock(int, int, bool, bool) { NotBuiltYet("StaffRoomManager::StageStaffUnlock"); }
void StaffRoomManager::SaveData() { NotBuiltYet("StaffRoomManager::SaveData"); }
int StaffRoomManager::GetTotalIncome(int) {
    NotBuiltYet("StaffRoomManager::GetTotalIncome");
    return {};
}
std::shared_ptr<StaffRoomInst> StaffRoomManager::GetManagerStaffInst(int) {
    NotBuiltYet("StaffRoomManager::GetManagerStaffInst");
    return {};
}
void StaffRoomManager::SetLevelText(const StaffRoomInst&, const Ref<TextLabel>&) {
    NotBuiltYet("StaffRoomManager::SetLevelText");
}
