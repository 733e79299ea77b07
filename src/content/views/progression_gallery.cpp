/*
 * Registers the gallery entries for upgrade pads and popups, star levels, the reward track,
 * quests, the event stage and their tutorials. An entry starts from a prepared save, and its Show
 * function then drives the running game through the game's own managers and buttons. Steps that
 * take time are followed by a wait, either for a state with RunUntil or for a fixed time with
 * RunFor, since the next step depends on what the last one opened.
 */
#include "content/gallery.h"
#include "content/views/progression.h"
#include "devtools/prepared_save.h"
#include "engine/ui/controls/button.h"
#include "features/progression/battle_path/battle_path_views.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/quest_triggers.h"
#include "features/progression/rolling_quest_manager.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/progression/tutorials/world_map_tutorial.h"
#include "features/shop/entitlements.h"
#include "features/shop/purchase_layer.h"
#include "game/game_manager.h"
#include "game/map/world_map_entry.h"
#include "game/map/world_map_manager.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_switcher.h"
#include "platform/desktop/store_sheet.h"
#include "save/instance_save_data.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/focus_overlay.h"
#include "world/player/camera/follow_camera.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/upgrades/upgrade_pad.h"

namespace {

// The steps of the first stage after which its counter's first upgrade is on offer.
constexpr int COUNTER_ON_OFFER = 9;

// Finds the first pad of a kind whose facility is active in the scene. The search includes
// inactive pads, so the pad itself may still be hidden. With no match it returns an empty
// reference, and the callers use the result directly, so an entry's save must have such a facility
// standing.
Ref<UpgradePad> PadOf(EUpgradeObjectView kind) {
    for (const Ref<UpgradePad>& pad : FindObjectsOfType<UpgradePad>(true))
        if (pad->Kind() == kind && pad->FacilityTransform()->gameObject->ActiveInHierarchy()) return pad;
    return {};
}

void AwaitPopup(GalleryRun& run) {
    run.RunUntil([] { return Hud().upgradeObjectView->panel->ActiveSelf(); });
}

// Opens the popup of a pad without walking the player onto it. The pad may be hidden, so it is
// made active before anything is asked of it.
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
    // Comes after the wait, as the preview is made in the popup that has just opened.
    Hud().upgradeObjectView->Preview(2);
}

// Shows a table's pad and a machine's pad together, the machine's with its advertising area and
// its change-type marker. These are switched on by hand, so the save need not have reached them.
void ShowPads(GalleryRun&) {
    const Ref<UpgradePad> machine = PadOf(EUpgradeObjectView::MACHINE);
    PadOf(EUpgradeObjectView::TABLE)->gameObject->SetActive(true);
    machine->gameObject->SetActive(true);
    machine->ChangeADArea();
    machine->FacilityTransform()->GetComponentInChildren<ChangeTypeUI>(true)->gameObject->SetActive(true);
    // The long focus time holds the camera on the machine while the scene is shown.
    GameCamera().Focus(machine->FacilityTransform(), {.focusTime = 60});
}

// Presses a button as a finger would, wherever it is.
void Press(std::string_view pathEnd) {
    // The first active button whose path ends with the given text is pressed, and the search stops
    // there. If none matches, nothing happens and nothing is reported, so renaming an object in
    // the HUD means changing the paths passed in here too.
    for (const Ref<Button>& button : FindObjectsOfType<Button>())
        if (button->gameObject->Path().ends_with(pathEnd)) return button->onClick.Raise();
}

// Opens the reward track with no tutorial in the way: its tutorial is marked complete before
// anything is shown. The closing half second lets the view settle before callers press things in
// it.
void OpenTrack(GalleryRun& run) {
    TutorialManager::SetCompleteTutorial(ETutorialType::BattlePath, true);
    // Purchases have to be restored before the track opens, as lanes can be bought.
    run.RunUntil([] { return Game().Purchases().isEndRestore; });
    BattlePathManager::Set(0, {});
    BattlePathManager::Open();
    run.RunFor(0.5f);
}

// The first two free rewards collected, the rest as they stand.
void ShowTrack(GalleryRun& run) {
    OpenTrack(run);
    // The sibling index counts within a reward's own parent, so 0 and 1 pass and 2 does not. The
    // check of the state comes first and leaves out rewards that can't be collected, such as those
    // of a lane that is not owned.
    for (const Ref<BattlePathButtonView>& reward : FindObjectsOfType<BattlePathButtonView>())
        if (reward->State() == EBattlePathGetState::canReceive && reward->transform->SiblingIndex() < 2)
            reward->BTN_Main->onClick.Raise();
}

// Buys through the desktop store sheet as a player would: request, wait for the sheet, confirm,
// and wait for it to go.
void BuyLane(GalleryRun& run, EProductName product) {
    InAppPurchases().Purchase(product, {});
    run.RunUntil([] { return static_cast<bool>(FindObjectOfType<StoreSheet>()); });
    FindObjectOfType<StoreSheet>()->Confirm();
    // Without this wait a second purchase could find the first one's sheet still open and confirm
    // that instead of its own.
    run.RunUntil([] { return !FindObjectOfType<StoreSheet>(); });
    run.RunFor(0.3f);
}

// Both bought lanes owned, or the first alone.
void ShowBoughtTrack(GalleryRun& run, bool isBothLanes) {
    // OpenTrack waits for the same thing, but here the purchases come before it, so they need the
    // wait as well.
    run.RunUntil([] { return Game().Purchases().isEndRestore; });
    BuyLane(run, Products::FIRST_LANE[0]);
    if (isBothLanes) BuyLane(run, Products::SECOND_LANE[0]);
    // Opened after buying, so that the track is built with the lanes already owned.
    OpenTrack(run);
}

void ShowLanePopup(GalleryRun& run) {
    OpenTrack(run);
    Press("Header/Unlock");
    // The test is passed as a plain function, and the view counts as ready once the popup reports
    // itself open.
    run.RunUntil(BattlePathHelper::IsOpenPopupView);
}

// Unlike OpenTrack, this leaves the tutorial unfinished, since the tutorial is what is shown. Step
// 0 stops at its start, with the star bar still to be pressed; any other step presses the bar and
// waits for the main view.
void ShowTrackTutorial(GalleryRun& run, int step) {
    run.RunUntil([] { return Game().Purchases().isEndRestore; });
    TutorialManager::Start(ETutorialType::BattlePath);
    run.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::BattlePath); });
    if (step == 0) return;
    Press("StarBar/RewardTrack");
    run.RunUntil(BattlePathHelper::IsOpenMainView);
}

// The delivery is reported only once the quests are running, so that it can count towards one.
// With isPanel the HUD's quest button is pressed as well; otherwise the button alone is shown.
void ShowQuests(GalleryRun& run, bool isPanel) {
    run.RunUntil(RollingQuestManager::IsPlaying);
    RollingQuestEventTrigger::EventOccurred(ERollingQuestType::DELIVERY, 1);
    if (isPanel) Press("RollingQuestButton/Button");
}

// Shows the event popup either from the current stage or, with isInside, from the event stage
// itself after moving there.
void ShowEventPopup(GalleryRun& run, bool isInside) {
    constexpr int EVENT_STAGE = StageManager::EVENT_STAGE_START_ID;
    if (isInside) {
        Game().Switcher().StageChange(EVENT_STAGE);
        // Both conditions are needed: the stage can already be the event's while it is still
        // loading.
        run.RunUntil([] { return Game().IsEventStage() && !Game().isLoading; });
        run.RunFor(1);
    }
    // Reported before the popup opens, so that there is quest progress for it to show.
    EventStageQuestEventTrigger::EventOccurred(EQuestConditionType::QCN_E_CREATE_TABLE, 3);
    Hud().Popups().Open(EPopupView::EVENTSTAGE, EVENT_STAGE, true);
    run.RunFor(0.5f);
}

// Plays the world map tutorial up to a step. Step 0 stops at the button on the HUD; any other
// value opens the map, so the 2 passed below takes the same path as a 1 would. The reward track's
// tutorial is marked complete first, to keep it from getting in the way.
void ShowWorldMapTutorial(GalleryRun& run, int step) {
    TutorialManager::SetCompleteTutorial(ETutorialType::BattlePath, true);
    // As when the first restaurant's star level has just opened the second.
    Game().RestartRoutine("PlayWorldMapTutorial", Game().MapEntry().PlayWorldMapTutorial());
    run.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::WorldMap); });
    if (step == 0) return;
    WorldMap().worldMapButton->button->onClick.Raise();
    run.RunUntil([] {
        // The view is tested before its focus is read, as it may not exist in the first frames of
        // the wait.
        const Ref<WorldMapTutorialView> view = FindObjectOfType<WorldMapTutorialView>();
        return view && view->focus->image->IsEnabled();
    });
    run.RunFor(0.5f);
}

// Acquires exactly the experience that the current level still lacks. If 100 were needed and 30
// held, it would add 70 and reach the next level with nothing over. As the amount is worked out
// from the running save, the same function serves entries with different saves.
void ShowLevelUp(GalleryRun& run) {
    const InstanceSaveData& record = Game().CurInstanceData();
    StarLevelHelper::AcquireExp(
        StarLevelHelper::GetNeedExp(Game().StageId(), record.stageStarLevel) - record.stageStarExp, {});
    run.RunUntil(StarLevelManager::IsOpenView);
}

}  // namespace

void RegisterProgressionGallery() {
    using enum EUpgradeObjectView;
    // Shared by the three entries that need the counter's first upgrade on offer.
    const PreparedSave early = saves::StepsDone(COUNTER_ON_OFFER).WithoutGuide().WithJewels(2);
    Gallery::AddScene("progression/pads", ShowPads).InGame(early).After(3);
    Gallery::AddView("progression/tutorial", [](GalleryRun& run) { ShowUpgrade(run, COUNTER); }).InGame(early);
    Gallery::AddView("progression/machine", [](GalleryRun& run) { ShowUpgrade(run, MACHINE); }).InGame(early);
    Gallery::AddView("progression/change_type", ShowChangeType).InGame(saves::AllBuilt());
    Gallery::AddView("progression/first_level", ShowLevelUp).InGame(saves::OpenForBusiness().WithoutGuide());
    Gallery::AddView("progression/level_up", ShowLevelUp).InGame(saves::StepsDone(17).WithoutGuide());
    // On a stage that pays in a money of its own.
    Gallery::AddView("progression/level_up_hot_dogs", ShowLevelUp)
        .InGame(saves::StepsDone(17).OnStage(6).WithoutGuide());

    // Shared by the six entries of the reward track, so a change to this save alters all of them.
    const PreparedSave climbing = saves::StepsDone(12).WithoutGuide();
    Gallery::AddView("progression/track", ShowTrack).InGame(climbing);
    Gallery::AddView("progression/track_bought", [](GalleryRun& run) { ShowBoughtTrack(run, true); }).InGame(climbing);
    Gallery::AddView("progression/track_mixed", [](GalleryRun& run) { ShowBoughtTrack(run, false); }).InGame(climbing);
    Gallery::AddView("progression/track_popup", ShowLanePopup).InGame(climbing);
    Gallery::AddView("progression/track_tutorial_bar", [](GalleryRun& run) {
        ShowTrackTutorial(run, 0);
    }).InGame(climbing);
    Gallery::AddView("progression/track_tutorial_reward", [](GalleryRun& run) {
        ShowTrackTutorial(run, 1);
    }).InGame(climbing);
    Gallery::AddView("progression/quest_button", [](GalleryRun& run) {
        ShowQuests(run, false);
    }).InGame(saves::AllBuilt());
    Gallery::AddView("progression/quest_panel", [](GalleryRun& run) {
        ShowQuests(run, true);
    }).InGame(saves::AllBuilt());
    Gallery::AddView("progression/event_popup", [](GalleryRun& run) {
        ShowEventPopup(run, false);
    }).InGame(saves::AllBuilt());
    Gallery::AddView("progression/event_popup_inside", [](GalleryRun& run) {
        ShowEventPopup(run, true);
    }).InGame(saves::AllBuilt());
    Gallery::AddView("progression/world_map_tutorial_button", [](GalleryRun& run) {
        ShowWorldMapTutorial(run, 0);
    }).InGame(saves::AllBuilt().WithTutorial(ETutorialType::WorldMap));
    Gallery::AddView("progression/world_map_tutorial_map", [](GalleryRun& run) {
        ShowWorldMapTutorial(run, 2);
    }).InGame(saves::AllBuilt().WithTutorial(ETutorialType::WorldMap));
}
