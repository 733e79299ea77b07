#include "content/gallery.h"
#include "content/views/progression.h"
#include "devtools/prepared_save.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "game/game_manager.h"
#include "save/instance_save_data.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/upgrades/upgrade_pad.h"

namespace {

// The steps of the first stage after which its counter's first upgrade is on offer.
constexpr int COUNTER_ON_OFFER = 9;

Ref<UpgradePad> PadOf(EUpgradeObjectView kind) {
    for (const Ref<UpgradePad>& pad : FindObjectsOfType<UpgradePad>(true))
        if (pad->Kind() == kind && pad->FacilityTransform()->gameObject->ActiveInHierarchy()) return pad;
    return {};
}

void AwaitPopup(GalleryRun& run) {
    run.RunUntil([] { return Hud().upgradeObjectView->panel->ActiveSelf(); });
}

void ShowUpgrade(GalleryRun& run, EUpgradeObjectView kind) {
    const Ref<UpgradePad> pad = PadOf(kind);
    pad->gameObject->SetActive(true);
    pad->CreateForCheat();
    AwaitPopup(run);
}

void ShowChangeType(GalleryRun& run) {
    const Ref<UpgradePad> pad = PadOf(EUpgradeObjectView::TABLE);
    pad->FacilityTransform()->GetComponentInChildren<ChangeType>()->OpenChangeTypePopup();
    AwaitPopup(run);
    Hud().upgradeObjectView->Preview(2);
}

void ShowPads(GalleryRun&) {
    const Ref<UpgradePad> machine = PadOf(EUpgradeObjectView::MACHINE);
    PadOf(EUpgradeObjectView::TABLE)->gameObject->SetActive(true);
    machine->gameObject->SetActive(true);
    machine->ChangeADArea();
    machine->FacilityTransform()->GetComponentInChildren<ChangeTypeUI>(true)->gameObject->SetActive(true);
    GameCamera().Focus(machine->FacilityTransform(), {.focusTime = 60});
}

void ShowLevelUp(GalleryRun& run) {
    const InstanceSaveData& record = Game().CurInstanceData();
    StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, record.stageStarLevel) - record.stageStarExp, {});
    run.RunUntil(StarLevelManager::IsOpenView);
}

}  // namespace

void RegisterProgressionGallery() {
    using enum EUpgradeObjectView;
    const PreparedSave early = saves::StepsDone(COUNTER_ON_OFFER).WithoutGuide().WithJewels(2);
    Gallery::AddScene("progression/pads", ShowPads).InGame(early).After(3);
    Gallery::AddView("progression/tutorial", [](GalleryRun& run) { ShowUpgrade(run, COUNTER); }).InGame(early);
    Gallery::AddView("progression/machine", [](GalleryRun& run) { ShowUpgrade(run, MACHINE); }).InGame(early);
    Gallery::AddView("progression/change_type", ShowChangeType).InGame(saves::AllBuilt());
    Gallery::AddView("progression/first_level", ShowLevelUp).InGame(saves::OpenForBusiness().WithoutGuide());
    Gallery::AddView("progression/level_up", ShowLevelUp).InGame(saves::StepsDone(17).WithoutGuide());
}
