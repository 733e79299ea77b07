#include "features/boosts/offline_income.h"

OfflineIncome& GameManager::Offline() { return Own(_offline); }

void OfflineIncome::StageOfflineRewardInit() { NotBuiltYet("OfflineIncome::StageOfflineRewardInit"); }
void OfflineIncome::CheckAbsence() { NotBuiltYet("OfflineIncome::CheckAbsence"); }
Routine OfflineIncome::OfflineRewardPopupWait() {
    NotBuiltYet("OfflineIncome::OfflineRewardPopupWait");
    co_return;
}
void OfflineIncome::ForgetStageReward(int) { NotBuiltYet("OfflineIncome::ForgetStageReward"); }
void OfflineIncome::GetCurStageOfflineReward(int) { NotBuiltYet("OfflineIncome::GetCurStageOfflineReward"); }
void OfflineIncome::GetStageOfflineRewardDouble(int) { NotBuiltYet("OfflineIncome::GetStageOfflineRewardDouble"); }
Routine OfflineIncome::CheckOfflineReward() {
    NotBuiltYet("OfflineIncome::CheckOfflineReward");
    co_return;
}
void OfflineIncome::OfflineRewardCheck() { NotBuiltYet("OfflineIncome::OfflineRewardCheck"); }
