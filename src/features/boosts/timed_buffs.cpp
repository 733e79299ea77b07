#include "features/boosts/timed_buffs.h"

TimedBuffs& GameManager::Buffs() { return Own(_buffs); }

Routine TimedBuffs::NoAdsBuffCheck() {
    NotBuiltYet("TimedBuffs::NoAdsBuffCheck");
    co_return;
}
Routine TimedBuffs::SegwayBuffCheck() {
    NotBuiltYet("TimedBuffs::SegwayBuffCheck");
    co_return;
}
Routine TimedBuffs::CoCheckSalesChallengeScoreRatio() {
    NotBuiltYet("TimedBuffs::CoCheckSalesChallengeScoreRatio");
    co_return;
}
void TimedBuffs::OpenSegwayPopup() { NotBuiltYet("TimedBuffs::OpenSegwayPopup"); }
