/*
 * Runs the map's opening and closing as routines between two screen transitions, and records
 * stages as opened. Opening brings the buildings up to date and shows the map while the transition
 * covers the screen, then plays the reveals that are due. Closing hides the map under the same
 * cover and runs the caller's callback there; closing with or without a transition ends in
 * WorldMapCloseNoTransition. StageOpen stores that a stage is open, while WorldMapStageOn and
 * WorldMapStageOff only change what the map shows.
 */
#include "game/map/world_map_manager.h"

#include "app/user/user.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "features/boosts/offline_income.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_drive.h"
#include "game/map/world_map_entry.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_popups.h"
#include "game/map/world_map_stage.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_switcher.h"
#include "save/instance_save_data.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/camera/follow_camera.h"

namespace {

constexpr float STEP_SECONDS = 0.5f;

bool IsTutorialPlaying() { return TutorialManager::IsPlayingType(ETutorialType::WorldMap); }

void ShowStageView(bool shown) {
    GameCamera().camera->SetEnabled(shown);
    Game().ActiveMainLight(shown);
    Hud().ActiveUICanvasGroup(shown, true);
    // The guide's arrow at the screen's edge is on a canvas of its own.
    Pools().FamilyOf(PoolFamily::GuideArrowUI).parent->GetComponentInParent<Canvas>()->SetEnabled(shown);
}

}  // namespace

void WorldMapManager::Awake() {
    Singletons::worldMapManager() = this;
    JoinContentsStack();
}

// ShowButtonsFor reaches the map through WorldMap(), which Awake has set by now.
void WorldMapManager::Start() { Game().MapEntry().ShowButtonsFor(Game().IsEventStage()); }

void WorldMapManager::JoinContentsStack() {
    const auto makeRoom = [this](EContents next, Callback<> done) {
        // These two views take over with the stage still hidden, so the map goes at once and
        // MainCameraOn is not called. Other contents get the transition, with the stage's view
        // restored before `done` runs.
        if (next == EContents::StaffInventory || next == EContents::SkinShop) {
            WorldMapCloseNoTransition(done);
            return true;
        }
        const auto giveBack = [this, done] {
            MainCameraOn();
            done();
        };
        return WorldMapClose({this, giveBack});
    };
    const auto comeBack = [this](EContents, Callback<>) { return WorldMapOpen(false); };
    ContentsStack::Register(EContents::WorldMap, this, {makeRoom, comeBack});
}

bool WorldMapManager::IsPopupOpen() const { return popups->IsAnyShown() || drive->IsStageOpening(); }

Ref<WorldMapStage> WorldMapManager::StageAt(int stageId) const {
    return stageId >= 0 && stageId < std::ssize(worldMapStages) ? worldMapStages[stageId] : Ref<WorldMapStage>();
}

std::optional<int> WorldMapManager::MoneyIndexOf(int stageId) {
    const std::vector<int>& indices = Game().Wallets().stageMoneyIndex;
    if (stageId < 0 || stageId >= std::ssize(indices)) return std::nullopt;
    return indices[stageId];
}

// A wallet index of 3 anywhere in the table tells the two layouts apart: {0, 1, 2} gives false,
// {0, 3, 4} gives true.
bool WorldMapManager::HasWalletPerStage() {
    constexpr int FIRST_STAGE_WALLET = 3;
    return std::ranges::count(Game().Wallets().stageMoneyIndex, FIRST_STAGE_WALLET) > 0;
}

bool WorldMapManager::WorldMapOpen(bool isForceOpen) {
    // The map is not shown until the transition has closed, so `_opening` is what turns away a
    // second press before that.
    if (IsShown() || _opening || !Helper::ShowEnable(isForceOpen, IsTutorialPlaying())) return false;
    if (Game().IsEventStage()) {
        EventStageExit();
        return false;
    }
    _opening = StartRoutine(Opening());
    if (IsTutorialPlaying()) TutorialManager::Play(ETutorialType::WorldMap, 1);
    return true;
}

void WorldMapManager::EventStageExit() {
    if (Game().IsEventStage() && !PlayerAttention::IsWatchingOpening())
        Game().Switcher().StageChange(Game().stageManager->PrevMainStageId());
}

Routine WorldMapManager::Opening() {
    _curStageId = Game().StageId();
    Sounds().PlaySecondBGM(BGMId::WorldMap);
    Singletons::transitionManager()->TransitionClose(STEP_SECONDS, false);
    co_await WaitForSeconds(STEP_SECONDS);

    // Whatever fails here, the doors open again.
    Guarded("[WorldMapManager.WorldMapOpen]", [this] {
        ContentsStack::Push(EContents::WorldMap);
        ShowOpenedStages();
        for (int index = 0; index < Game().stageManager->StageCount(); ++index)
            Game().MapEntry().WorldMapOpenCheck(index);
        Game().Offline().StageOfflineRewardInit();
        // The map must be active before OfflineRewardRefresh below, because `income` lies under it
        // and its routines do not run while it is hidden.
        WorldMapOpenInit();
        income->WorldMapRewardInit();
        income->OfflineRewardRefresh();
    });
    co_await WaitForSeconds(STEP_SECONDS);

    Singletons::transitionManager()->TransitionOpen(STEP_SECONDS, false);
    co_await WaitForSeconds(STEP_SECONDS);
    co_await RevealNewStages();
    if (IsTutorialPlaying()) TutorialManager::Play(ETutorialType::WorldMap, 2);
}

// The player may have moved on since the last visit, even to a stage that was opened by entering it.
void WorldMapManager::ShowOpenedStages() {
    for (int stageId = 0; stageId < std::ssize(worldMapStages); ++stageId) {
        if (!Helper::IsStageOpend(stageId)) continue;
        worldMapNewStage.erase(stageId);
        WorldMapStageOn(stageId);
    }
}

void WorldMapManager::WorldMapOpenInit() {
    ShowStageView(false);
    worldMapButtonNewPin->SetActive(false);
    worldMapCloseButton->SetActive(true);
    isStageClick = false;
    worldMap->SetActive(true);
}

Routine WorldMapManager::RevealNewStages() {
    for (int stageId = 1; stageId < Game().stageManager->StageCount(); ++stageId) {
        // The mark is consumed even if the stage was opened meanwhile, so it cannot lead to a
        // second reveal. The loop leaves out stage 0, as a ride needs a stage before it.
        if (!worldMapNewStage.erase(stageId) || Helper::IsStageOpend(stageId)) continue;
        StageOpen(stageId);
        // Awaiting each ride reveals the stages one after another, in order of id. The routine is
        // started on `drive`, so it ends when the map is hidden.
        co_await drive->StartRoutine(drive->WorldMapCarMove(stageId - 1));
        _curStageId = stageId;
    }
}

// False means that nothing was started and `complete` will not be called.
bool WorldMapManager::WorldMapClose(Callback<> complete) {
    if (!IsShown() || _closing || drive->IsStageOpening()) return false;
    // A player who leaves the map has seen what its tutorial shows.
    if (IsTutorialPlaying()) TutorialManager::Play(ETutorialType::WorldMap, 3);
    // Otherwise an opening still on its way would play its own transition into this one.
    _opening.Stop();
    _closing = StartRoutine(Closing(std::move(complete)));
    return true;
}

Routine WorldMapManager::Closing(Callback<> complete) {
    Sounds().StopSecondBGM();
    Singletons::transitionManager()->TransitionClose(STEP_SECONDS, false);
    co_await WaitForSeconds(STEP_SECONDS);
    Guarded("[WorldMapManager.WorldMapClose]", [&] { WorldMapCloseNoTransition(complete); });
    co_await WaitForSeconds(STEP_SECONDS);
    Singletons::transitionManager()->TransitionOpen(STEP_SECONDS, false);
}

void WorldMapManager::WorldMapCloseNoTransition(Callback<> complete) {
    // IsShown reads the map's active state, so this has to come before WorldMapCloseInit hides it.
    if (IsShown()) ContentsStack::Pop(EContents::WorldMap);
    WorldMapCloseInit(complete);
}

// Hiding the map ends its walkers, gauges, flying icons and any drive.
void WorldMapManager::WorldMapCloseInit(const Callback<>& complete) {
    // `_closing` is left alone: Closing itself comes through here and still has to open the doors.
    _opening.Stop();
    popups->Dismiss();
    worldMap->SetActive(false);
    // Called last, so that the callback finds the map hidden.
    complete();
}

void WorldMapManager::MainCameraOn() {
    GameCamera().ChangeOriginSizeForce(0);
    ShowStageView(true);
}

void WorldMapManager::SelectWorldMapStage() { SelectWorldMapStage(Game().GetStageIndex()); }

void WorldMapManager::SelectWorldMapStage(int stageIndex) {
    const Ref<WorldMapStage> stage = StageAt(stageIndex);
    if (IsPopupOpen() || !stage || stageIndex >= Game().stageManager->StageCount()) return;
    // The counters come first, because the popup takes its money icon from them.
    counters->Focus(stageIndex);
    popups->StagePopupOpen(stageIndex);
    if (IsTutorialPlaying()) TutorialManager::Play(ETutorialType::WorldMap, 3);
    worldMap3DControl->WorldMapZoomIn(stage->transform->Position(), WorldMapControl::CLOSE_UP,
                                      WorldMapControl::MOVE_SECONDS);
}

void WorldMapManager::StageOpen(int stageId) { StartRoutine(StoreOpened(stageId)); }

Routine WorldMapManager::StoreOpened(int stageId) {
    co_await WaitWhile([] { return Game().isLoading; });
    // Checked after the wait, since the stage may have been opened while the game was loading, for
    // instance by a second call.
    if (Helper::IsStageOpend(stageId)) co_return;
    Preferences::SetInt(InstanceSaveData::StageKey(stageId, ""), 1);
    // The highest opened stage's wallet may now be this stage's.
    Game().Wallets().RefreshMaxMoneyIndex();
    // User::Stage is one more than the stage id and only rises here: opening stage 3 lifts 2 to 4,
    // opening stage 1 leaves 4 as it is.
    if (User::Stage() < stageId + 1) {
        User::SetStage(stageId + 1);
        User::Save();
    }
    AnalyticsHelper::StageOpen(stageId);
}

void WorldMapManager::WorldMapStageOn(int stageId) {
    if (const Ref<WorldMapStage> stage = StageAt(stageId)) {
        stage->ShowOpen(true);
        stage->ShowOpenPin();
    }
    // A stage without a building on the map still has its icon updated.
    counters->ShowClosedIcon(stageId, false);
}

void WorldMapManager::WorldMapStageOff(int stageId, bool closePinOn) {
    if (const Ref<WorldMapStage> stage = StageAt(stageId)) {
        stage->ShowOpen(false);
        stage->ShowPin(closePinOn ? WorldMapStage::Pin::Closed : WorldMapStage::Pin::None);
    }
    counters->ShowClosedIcon(stageId, true);
}

void WorldMapManager::StageStaffInit(int stageId) {
    if (const Ref<WorldMapStage> stage = StageAt(stageId)) stage->StageStaffInit();
}
