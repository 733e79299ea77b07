#include "features/events/sales_challenge_manager.h"

#include "engine/core/log.h"

void SalesChallengeManager::Init() { NotBuiltYet("SalesChallengeManager::Init"); }
void SalesChallengeManager::AddScore(ESalesChallengeScoreGetType, int, const Ref<Transform>&) {
    NotBuiltYet("SalesChallengeManager::AddScore");
}
