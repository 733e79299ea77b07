#include "world/player/guide/guide_manager.h"

#include "framework/gameplay/object_pool_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/zones/area.h"

namespace {

void HideAll(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects)
        if (object) object->SetActive(false);
}

}  // namespace

void GuideManager::Init() {
    Game().GuideActiveEvent.Add(this, [this](bool) { Active(); });
    Game().GuideInActiveEvent.Add(this, &GuideManager::InActive);
    Game().GuideNextEvent.Add(this, &GuideManager::NextGuide);
    _guideArrow = Pools().PopFromPoolGuideArrow<GuideArrow>(Vec::ZERO);
    _guideArrow->Init();
}

bool GuideManager::IsAt(GuideStep step) const { return Game().StageId() == 0 && guideIndex == ToInt(step); }

bool GuideManager::Complete(GuideStep step) {
    if (!IsAt(step)) return false;
    Game().AdvanceGuide();
    return true;
}

const Guide* GuideManager::GuideAt(int index) {
    if (!Game().curStage || !Game().curStage->stageGuide) return nullptr;
    const std::vector<Guide>& steps = Game().curStage->stageGuide->guide;
    return index >= 0 && index < std::ssize(steps) ? &steps[index] : nullptr;
}

void GuideManager::Update() {
    if (!_isWaitingForOffer) return;
    const Guide* step = CurrentGuide();
    if (!step) {
        _isWaitingForOffer = false;
    } else if (IsOnOffer(*step)) {
        Active();
    }
}

void GuideManager::Active() {
    showGuideArrowUI = true;
    _isWaitingForOffer = false;
    const Guide* step = CurrentGuide();
    if (!step || (step->checkArea && Game().Wallets().Money() < step->checkArea->RemainingMoneyCost())) return;

    if (!IsOnOffer(*step)) {
        // A facility may be bought ahead of another that the flow waits on before it puts this step's pad on sale:
        // the guide then waits for the pad, rather than point at empty floor.
        InActive();
        _isWaitingForOffer = true;
    } else if (step->transform) {
        Hud().ActiveGuide(step->textID);
        _guideArrow->transform->SetPosition(step->transform->Position());
        _guideArrow->Active(step->modelOffsetPosition);
    } else {
        InActiveArrow();
    }
    for (const Ref<GameObject>& object : step->createObject) {
        if (!object || object->ActiveSelf()) continue;
        object->SetActive(true);
        StartRoutine(WaitFocus(object->transform));
    }
    HideAll(step->disableObject);
}

Routine GuideManager::WaitFocus(Ref<Transform> target) {
    co_await WaitWhile([] { return Game().isLoading; });
    GameCamera().Focus(target);
}

void GuideManager::InActive() {
    _isWaitingForOffer = false;
    Hud().InActiveGuide();
    InActiveArrow();
}

void GuideManager::InActiveArrow() {
    if (_guideArrow) _guideArrow->InActive();
}

void GuideManager::NextGuide() {
    _isWaitingForOffer = false;
    ++guideIndex;
    Game().Saves().SaveInstanceData();
}

void GuideManager::DisableGuide() {
    if (const Guide* previous = GuideAt(guideIndex - 1)) HideAll(previous->disableObject);
}
