#include "features/staff/staff_manager.h"

#include "engine/core/log.h"

void StaffManager::Init() { NotBuiltYet("StaffManager::Init"); }
void StaffManager::StaffUpdate(bool) { NotBuiltYet("StaffManager::StaffUpdate"); }
bool StaffManager::IsDrawDirecting() {
    NotBuiltYet("StaffManager::IsDrawDirecting");
    return {};
}
void StaffManager::DrawNoPaidNoDirection(EDrawPackType) { NotBuiltYet("StaffManager::DrawNoPaidNoDirection"); }
void StaffManager::ShowDraw(EDrawPlaceType, bool) { NotBuiltYet("StaffManager::ShowDraw"); }
void StaffManager::DrawJuniorPack(int) { NotBuiltYet("StaffManager::DrawJuniorPack"); }
void StaffManager::DrawSeniorPack(int) { NotBuiltYet("StaffManager::DrawSeniorPack"); }
bool StaffManager::GetTakeLevelUpReward(int) {
    NotBuiltYet("StaffManager::GetTakeLevelUpReward");
    return {};
}
void StaffManager::SetTakeLevelUpReward(int) { NotBuiltYet("StaffManager::SetTakeLevelUpReward"); }
int StaffManager::GetTotalIncome(int) {
    NotBuiltYet("StaffManager::GetTotalIncome");
    return {};
}
std::shared_ptr<StaffInst> StaffManager::GetManagerStaffInst(int) {
    NotBuiltYet("StaffManager::GetManagerStaffInst");
    return {};
}
int StaffManager::GetTotalDrawCount() {
    NotBuiltYet("StaffManager::GetTotalDrawCount");
    return {};
}
std::string StaffManager::GetUnlockStaffForAnalytics() {
    NotBuiltYet("StaffManager::GetUnlockStaffForAnalytics");
    return {};
}
int StaffManager::EquipStaffCount(int) {
    NotBuiltYet("StaffManager::EquipStaffCount");
    return {};
}
