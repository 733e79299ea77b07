#include "features/staff/staff_room_manager.h"
#include "engine/core/runtime.h"

#include "engine/core/log.h"

void StaffRoomManager::Init() { NotBuiltYet("StaffRoomManager::Init"); }
void StaffRoomManager::StaffUpdate(bool) { NotBuiltYet("StaffRoomManager::StaffUpdate"); }
bool StaffRoomManager::IsStageExistStaff(int) {
    NotBuiltYet("StaffRoomManager::IsStageExistStaff");
    return {};
}

OrderedMap<int, std::vector<int>>& StaffRoomManager::StaffUnlock() {
    struct State {
        OrderedMap<int, std::vector<int>> staffUnlock;
    };
    return PerRun<State>().staffUnlock;
}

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
