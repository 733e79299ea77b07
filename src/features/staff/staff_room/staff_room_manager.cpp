#include "features/staff/staff_room/staff_room_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

struct StaffRooms {
    OrderedMap<int, std::vector<int>> staffUnlock, staffLevel;
    OrderedMap<int, int> totalIncome;
    std::vector<int> levelUpStaffList;
};

}  // namespace

OrderedMap<int, std::vector<int>>& StaffRoomManager::StaffUnlock() { return PerRun<StaffRooms>().staffUnlock; }
OrderedMap<int, std::vector<int>>& StaffRoomManager::StaffLevel() { return PerRun<StaffRooms>().staffLevel; }
OrderedMap<int, int>& StaffRoomManager::TotalIncome() { return PerRun<StaffRooms>().totalIncome; }
std::vector<int>& StaffRoomManager::LevelUpStaffList() { return PerRun<StaffRooms>().levelUpStaffList; }

void StaffRoomManager::Init() { NotBuiltYet("StaffRoomManager::Init"); }
bool StaffRoomManager::LoadData() {
    NotBuiltYet("StaffRoomManager::LoadData");
    return false;
}
void StaffRoomManager::SaveData() { NotBuiltYet("StaffRoomManager::SaveData"); }
std::vector<int>& StaffRoomManager::CurStageStaffUnlock() {
    NotBuiltYet("StaffRoomManager::CurStageStaffUnlock");
    return StaffUnlock()[0];
}
std::vector<int>& StaffRoomManager::CurStageStaffLevel() {
    NotBuiltYet("StaffRoomManager::CurStageStaffLevel");
    return StaffLevel()[0];
}
bool StaffRoomManager::IsStageExistStaff(int) {
    NotBuiltYet("StaffRoomManager::IsStageExistStaff");
    return false;
}
bool StaffRoomManager::IsStageExistStaff() {
    NotBuiltYet("StaffRoomManager::IsStageExistStaff");
    return false;
}
int StaffRoomManager::GetTotalIncome(int) {
    NotBuiltYet("StaffRoomManager::GetTotalIncome");
    return 0;
}
int StaffRoomManager::GetTotalIncome() {
    NotBuiltYet("StaffRoomManager::GetTotalIncome");
    return 0;
}
std::shared_ptr<StaffRoomInst> StaffRoomManager::GetManagerStaffInst(int) {
    NotBuiltYet("StaffRoomManager::GetManagerStaffInst");
    return {};
}
int StaffRoomManager::GetCurStageStaffUnlockCount() {
    NotBuiltYet("StaffRoomManager::GetCurStageStaffUnlockCount");
    return 0;
}
void StaffRoomManager::StageStaffUnlock(const std::shared_ptr<StaffRoomInst>&, bool, bool) {
    NotBuiltYet("StaffRoomManager::StageStaffUnlock");
}
void StaffRoomManager::StageStaffUnlock(int, int, bool, bool) { NotBuiltYet("StaffRoomManager::StageStaffUnlock"); }
bool StaffRoomManager::StageInAppStaffUnlock(const std::shared_ptr<StaffRoomInst>&, bool) {
    NotBuiltYet("StaffRoomManager::StageInAppStaffUnlock");
    return false;
}
void StaffRoomManager::StageInAppStaffUnlock(int, bool) { NotBuiltYet("StaffRoomManager::StageInAppStaffUnlock"); }
void StaffRoomManager::StageStaffLevelUp(const std::shared_ptr<StaffRoomInst>&) {
    NotBuiltYet("StaffRoomManager::StageStaffLevelUp");
}
void StaffRoomManager::ClearStaff() { NotBuiltYet("StaffRoomManager::ClearStaff"); }
void StaffRoomManager::StaffUpdate(bool) { NotBuiltYet("StaffRoomManager::StaffUpdate"); }
void StaffRoomManager::RedDotCheck() { NotBuiltYet("StaffRoomManager::RedDotCheck"); }
void StaffRoomManager::PurchaseManagerPack1() { NotBuiltYet("StaffRoomManager::PurchaseManagerPack1"); }
void StaffRoomManager::PurchaseManagerPack2() { NotBuiltYet("StaffRoomManager::PurchaseManagerPack2"); }
void StaffRoomManager::PurchaseManagerPack3() { NotBuiltYet("StaffRoomManager::PurchaseManagerPack3"); }
void StaffRoomManager::SetLevelText(const StaffRoomInst&, const Ref<TextLabel>&, bool) {
    NotBuiltYet("StaffRoomManager::SetLevelText");
}
void StaffRoomManager::SetLevelText(int, const Ref<TextLabel>&, bool) { NotBuiltYet("StaffRoomManager::SetLevelText"); }
Ref<StaffRoomView> StaffRoomManager::StaffRoom() {
    NotBuiltYet("StaffRoomManager::StaffRoom");
    return {};
}
