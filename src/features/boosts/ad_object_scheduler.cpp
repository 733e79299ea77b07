#include "features/boosts/ad_object_scheduler.h"

AdObjectScheduler& GameManager::AdObjects() { return Own(_adObjects); }

Routine AdObjectScheduler::MoneyADObjectCheck(float) {
    NotBuiltYet("AdObjectScheduler::MoneyADObjectCheck");
    co_return;
}
Routine AdObjectScheduler::SpeedBoostADObjectCheck(float) {
    NotBuiltYet("AdObjectScheduler::SpeedBoostADObjectCheck");
    co_return;
}
Routine AdObjectScheduler::UpgradeAreaADCheck() {
    NotBuiltYet("AdObjectScheduler::UpgradeAreaADCheck");
    co_return;
}
void AdObjectScheduler::StartADObjectCheck(ADObject) { NotBuiltYet("AdObjectScheduler::StartADObjectCheck"); }
void AdObjectScheduler::CheckCallCapacityADObject() { NotBuiltYet("AdObjectScheduler::CheckCallCapacityADObject"); }
void AdObjectScheduler::CheckCallMoneyADObject(bool, float) {
    NotBuiltYet("AdObjectScheduler::CheckCallMoneyADObject");
}
