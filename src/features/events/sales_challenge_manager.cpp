#include "features/events/sales_challenge_manager.h"

#include "engine/core/log.h"

void SalesChallengeManager::Init() { NotBuiltYet("SalesChallengeManager::Init"); }
void SalesChallengeManager::AddScore(ESalesChallengeScoreGetType, int, const Ref<Transform>&) {
    NotBuiltYet("SalesChallengeManager::AddScore");
}
int SalesChallengeManager::SALES_CHALLENGE_OPEN_PERIOD_END() {
    NotBuiltYet("SalesChallengeManager::SALES_CHALLENGE_OPEN_PERIOD_END");
    return {};
}
int SalesChallengeManager::SALES_CHALLENGE_CLOSED_PERIOD_END() {
    NotBuiltYet("SalesChallengeManager::SALES_CHALLENGE_CLOSED_PERIOD_END");
    return {};
}
