/*
 * Resets both seasons' objects to their plain state and then brings out the current season's, so
 * nothing lingers from an earlier enabling.
 */
#include "ui/kit/audio/season_check.h"

#include "game/game_manager.h"
#include "ui/kit/audio/season_manager.h"

namespace {

void Swap(const std::vector<Ref<GameObject>>& shown, const std::vector<Ref<GameObject>>& hidden) {
    for (const Ref<GameObject>& object : shown) {
        if (object) object->SetActive(true);
    }
    for (const Ref<GameObject>& object : hidden) {
        if (object) object->SetActive(false);
    }
}

}  // namespace

void SeasonCheck::OnEnable() {
    if (!SeasonManager::SEASON_CHECK_ACTIVE()) return;
    Swap(halloweenDisableObj, halloweenEnableObj);
    Swap(christmasDisableObj, christmasEnableObj);
    // The last decorated stage is included: with stageID 3, stage 3 is decorated and stage 4 keeps
    // the plain state set above.
    if (stageID != EVERY_STAGE && Game().StageId() > stageID) return;
    if (SeasonManager::IsHalloween()) Swap(halloweenEnableObj, halloweenDisableObj);
    if (SeasonManager::IsChristmas()) Swap(christmasEnableObj, christmasDisableObj);
}
