#include "features/shop/entitlements.h"

#include "features/boosts/timed_buffs.h"
#include "game/stage/stage.h"
#include "save/instance_save_data.h"
#include "world/player/guide/stage_guide.h"

Entitlements& GameManager::Purchases() { return Own(_purchases); }

void Entitlements::CheckPurchaseProduct(bool) {
    NotBuiltYet("Entitlements::CheckPurchaseProduct");
    _game.Buffs().StartChecks();
}

void Entitlements::SetPurchaseObject() { NotBuiltYet("Entitlements::SetPurchaseObject"); }

void Entitlements::RestoreCompletedGuideCreateObjects(const Stage& stage, const InstanceSaveData& record) {
    const std::vector<Guide>& steps = stage.stageGuide->guide;
    for (int step = 0; step < std::min<int>(record.guideProgressIndex, steps.size()); ++step) {
        for (const Ref<GameObject>& object : steps[step].createObject) object->SetActive(true);
    }
}
