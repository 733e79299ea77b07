/*
 * Replaces the running stage with another behind a closing and opening transition. StageChange
 * checks the request, saves, and starts a coroutine that stops and empties the old stage, builds
 * and restores the new one, restarts the routines and spawners, and finally gives control back to
 * the player. The order is strict: steps before Build still see the old stage's id and record,
 * those after it the new ones. The old stage stays hidden for a while and is destroyed by a
 * separate routine.
 */
#include "game/stage/stage_switcher.h"

#include "engine/io/preferences.h"
#include "engine/navigation/navigation_world.h"
#include "engine/scene/resources.h"
#include "engine/tween/tweens.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/offline_income.h"
#include "features/progression/star_level_manager.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/entitlements.h"
#include "features/staff/staff.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/log/debug_logger.h"
#include "game/flow/feature_buttons.h"
#include "game/flow/flow_progress.h"
#include "game/flow/flow_reconciler.h"
#include "game/flow/goal_focus.h"
#include "game/map/world_map_entry.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_loader.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/stage_restorer.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/phone_order_hud.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/dining/table.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/trouble_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/follow_target.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/drive_thru/drive_car_spawner.h"

namespace {

// Waited three times: for the doors to close, after the new stage is built, and for the doors to
// open.
constexpr float STEP_SECONDS = 0.5f;
// The old stage is destroyed well after the transition, where the work cannot make it stutter.
constexpr float DESTRUCTION_DELAY = 10;

// The HUD's own motions go on through a switch.
bool SurvivesSwitch(std::string_view tweenId) {
    // These ids must match completely, while the parts below may occur anywhere in an id.
    // "UITween3" is therefore killed, but "ProgressTween_2" goes on.
    constexpr std::string_view WHOLE[] = {"CameraMove",          "MoneyEffect", "OfferTween", "DrawOfferTween",
                                          "DrawOfferPopupTween", "UITween",     "UITween2"};
    constexpr std::string_view WITHIN[] = {"ProgressTween", "CleanerTimerTween", SoundManager::TWEEN_ID};
    return std::ranges::count(WHOLE, tweenId) > 0 ||
           std::ranges::any_of(WITHIN, [&](std::string_view part) { return tweenId.find(part) != tweenId.npos; });
}

// Covers every zone, and both values of the flag that InActiveCustomerOrder takes.
void HideBalloons() {
    OrderBalloonManager& balloons = Balloons();
    balloons.InActiveExpandConditionBalloon();
    balloons.InActiveZoneLockBalloon();
    balloons.InActiveKioskOrder();
    balloons.InActiveTakeOutTableOrder();
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        balloons.InActiveCustomerOrder(zone, false);
        balloons.InActiveCustomerOrder(zone, true);
        balloons.InActiveNoSeatBalloon(zone);
        balloons.InActiveCarOrder(zone);
    }
}

// Shows workers from the front of the list, up to its size. Callers may pass a comparison as the
// count, which then means one worker or none. The entries shown must not be null.
void Show(const std::vector<Ref<Worker>>& workers, int count) {
    for (int i = 0; i < count && i < std::ssize(workers); ++i) workers[i]->gameObject->SetActive(true);
}

}  // namespace

StageSwitcher& GameManager::Switcher() { return Own(_switcher); }

// Returns true only when a switch has been started. A negative id, the current stage and a request
// during a running switch are refused silently.
bool StageSwitcher::StageChange(int stageId) {
    if (stageId < 0 || stageId == _game.StageId() || _isSwitching) return false;
    // The template is loaded before anything is touched, so an unknown or unloadable stage leaves
    // the current one running. The logged Korean text says that creating the stage failed.
    if (!_game.stageManager->Contains(stageId) || !Template(StageManager::TemplatePath(stageId))) {
        DebugLogger::LogError(Format("[GameManager.StageChange] 스테이지 생성 실패. stageId: {0}", stageId));
        return false;
    }

    // Must happen while the old stage is whole, because TearDown later empties its tables, its
    // workers and the player's items.
    _game.Saves().SaveInstanceData();
    Tweens::KillPlayingExcept(SurvivesSwitch);
    UIManager& hud = Hud();
    for (const auto& effector : {hud.moneyEffector, hud.eventMoneyEffector, hud.jewelEffector, hud.skin15Effector})
        effector->HideAllParticle();
    // Asks whether the target is already open before the switch begins. A stage not yet opened is
    // marked as new on the map.
    if (_game.IsPastFirstStage() && !Helper::IsStageOpend(stageId)) _game.MapEntry().MarkStageNew(stageId);
    _game.StartRoutine("StageChangeCoroutine", StageChangeCoroutine(stageId));
    return true;
}

void StageSwitcher::StageChangeToPhoneOrder() {
    // The flag is set only if the switch was accepted. A refused request must not open the phone
    // order popup after some later, unrelated switch.
    if (StageChange(Singletons::phoneOrderManager()->currentPhoneOrderStageId)) _isStageChangeToPhoneOrder = true;
}

// A step that fails is logged, and the doors open all the same.
Routine StageSwitcher::StageChangeCoroutine(int stageId) {
    constexpr std::string_view CONTEXT = "[GameManager.StageChangeCoroutine]";
    // stageChangeWait is lifted as soon as the new stage is running again. The other two last
    // until HandOver is done, so a second switch is refused until then.
    _isSwitching = _game.isLoading = _game.stageChangeWait = true;
    Guarded(CONTEXT, [&] { CloseStage(stageId); });
    co_await WaitForSeconds(STEP_SECONDS);

    // Remembered before Build, because the destruction routine needs the old stage after curStage
    // has moved on.
    const Ref<Stage> prevStage = _game.curStage;
    Guarded(CONTEXT, [&] { StopStage(); });
    Guarded(CONTEXT, [&] { TearDown(); });
    Guarded(CONTEXT, [&] { PrepareHud(stageId); });
    Guarded(CONTEXT, [&] { Build(stageId); });
    Guarded(CONTEXT, [&] { Resume(); });
    _game.stageChangeWait = false;
    co_await WaitForSeconds(STEP_SECONDS);

    // The camera jumps to the new player while the doors are still closed, so the jump is not
    // seen.
    GameCamera().MoveCamera(CurPlayer().transform->Position());
    Singletons::transitionManager()->TransitionOpen(_game.IsEventStage());
    co_await WaitForSeconds(STEP_SECONDS);

    Guarded(CONTEXT, [&] { HandOver(stageId); });
    _isSwitching = _game.isLoading = false;
    _game.StartRoutine("PrevStageDestory", PrevStageDestory(prevStage));
    // StopStage turned creation animations off, so the objects put in place by the restore do not
    // play them. From here on, new objects animate again.
    Helper::SetIsPlayCreateAnimation(true);
}

// The closing transition takes its style from the target stage. The opening one can ask the game
// itself, since the id has changed by then. The camera stops following here and resumes in
// HandOver.
void StageSwitcher::CloseStage(int stageId) {
    Sounds().StopBGM();
    Sounds().StopAmbientBGM();
    Sounds().ambientCount = 0;
    GameCamera().following = false;
    _game.curStage->HaltPlayer();
    Singletons::transitionManager()->TransitionClose(_game.stageManager->IsEventStage(stageId));
}

void StageSwitcher::StopStage() {
    // One timestamp goes to both the record and the preferences. This must precede SetStageId, as
    // the record and the key both belong to the stage being left.
    const DateTime now = _game.CurInstanceData().lastConnectTime = DateTime::Now();
    Preferences::SetString(InstanceSaveData::StageKey(_game.StageId(), "_lastConnectTime"),
                           now.ToString(DateTime::STORED_STYLE));
    _game.MapEntry().LeaveStage(_game.StageId());

    // Routines are stopped by name. Resume starts SaveCoroutine and CheckFlow again under the same
    // names, so these strings must stay in step.
    for (const char* routine : {"SaveCoroutine", "CheckFlow", "BrightDataAreaCheck"}) _game.StopRoutine(routine);
    _game.isEnablePlayBGM = false;
    Singletons::driveCarSpawner()->SpawnStop();
    Singletons::customerSpawner()->SpawnStop();
    Singletons::phoneOrderManager()->Close();
    Hud().InActiveGuide();
    Hud().PhoneOrders().ClosePhoneOrderPopupView();
    Guides().InActiveArrow();
    Helper::SetIsPlayCreateAnimation(false);
}

// The stage is hidden before the pools take everything back: its stations then let go of what they hold, and none of
// its routines can touch an object that the next stage has borrowed.
void StageSwitcher::TearDown() {
    Stage& stage = *_game.curStage;
    StageObjectLists& objects = _game.Objects();
    // Piles and tables are cleared while the stage is still active, before it is hidden and the
    // pools are refilled.
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const Ref<MoneyArea>& pile : objects.zoneMoneyAreas[zone]) pile->ClearMoneyVisuals();
        for (const Ref<Table>& table : objects.zoneTables[zone]) table->Vacate();
    }
    // These totals live in the game's object lists and not in the stage, so they would otherwise
    // carry over into the next one.
    objects.zoneActiveTableCount = {};
    objects.totalActiveTableCount = 0;
    objects.selectedTable = {};

    stage.ClearWorker();
    // The exchange empties the stage's own list first, so it holds no reference to staff that are
    // already back in the pool.
    for (const Ref<Staff>& staff : std::exchange(stage.equipStaffs, {})) Pools().PushToPoolStaff(staff->transform);
    stage.ClearPlayer();
    objects.ItemCountInit();
    stage.gameObject->SetActive(false);
    Pools().PushAll();
    HideBalloons();
}

// Runs before Build, so IsEventStage and StageId without an argument still describe the stage
// being left.
void StageSwitcher::PrepareHud(int stageId) {
    const bool toEvent = _game.stageManager->IsEventStage(stageId);
    // Only a move from a main stage to an event stage records the way back. Going from main stage
    // 3 to one event and on to another still leaves 3 remembered.
    if (toEvent && !_game.IsEventStage()) {
        _game.stageManager->SetPrevMainStageId(_game.StageId());
        Hud().Events().CloseEventStageUI(stageId);
    }
    _game.MapEntry().ShowButtonsFor(toEvent);
    _game.Buttons().ActivePlayerTotalUpgradeButton(stageId);
    Hud().Popups().AllClose();
}

void StageSwitcher::Build(int stageId) {
    // The id changes first, because the calls below ask the game for its current stage.
    _game.stageManager->SetStageId(stageId);
    Hud().ChangeOrderBalloon(stageId);
    Hud().Counters().ActiveCurrency(_game.IsEventStage(), true);

    // Each of these four relies on the one before: the stage objects exist, the player is placed,
    // the flow indices are reconciled, and only then is the save applied to them.
    _game.Loader().SetStageObjects();
    _game.Loader().PlayerSetting();
    _game.Reconciler().ProgressToFlow();
    _game.Restorer().LevelObjectSetting(true);
    _game.Purchases().SetPurchaseObject();
    _game.BoostControl().SetBoostObject();
    _game.Levels().SetPlayerMoveSpeedAnimation();

    Singletons::decorationManager()->ChangeDecoration();
    StarLevelManager::Set(true);
    _game.Flow().StageProgressCheck();
    _game.Loader().TrySendStartLevelFirst(stageId);
    CallWorkers();
    // Behind the closed doors the walkers can wait a frame for their ground.
    PerRun<NavigationWorld>().BuildNextFrame();
}

// Brings out staff and bonus workers once purchases and decorations have been applied.
void StageSwitcher::CallWorkers() {
    if (!_game.IsEventStage()) {
        if (_game.Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF) StaffManager::StaffUpdate(true);
        if (_game.Switches().abStaffRoom == RemoteSwitches::STAFF_ROOM) StaffRoomManager::StaffUpdate(true);
    }
    // Without an HR office none of the bonus workers appear, though the staff update above has
    // already run.
    if (!_game.Objects().GetCreatedHROffice(_game.StageId())) return;
    const Stage& stage = *_game.curStage;
    // The comparison yields 0 or 1, so a bonus of 3 still brings one worker.
    Show(stage.skinWorkers, Skins().Bonus(ESkinAbilityType::StaffMore) >= 1);
    Show(stage.decorationWorkers,
         Singletons::decorationManager()->ApplyDecorationStats(EDecorationAbilityType::StaffMore) == 1);
    // Purchased workers use the count itself, limited by the list. RestoreCrew does not handle
    // them.
    Show(stage.productWorkers, _game.Purchases().productWorkerCount);
}

// The events are raised after Build, so listeners that read the current stage find the new one.
void StageSwitcher::Resume() {
    _game.AnnounceCurrencies();
    _game.MoneyObjectChange.Raise();
    _game.ChangeStageEvent.Raise();
    _game.Wallets().RefreshMaxMoneyIndex();
    _game.StartRoutine("SaveCoroutine", _game.Saves().SaveCoroutine());
    _game.StartRoutine("CheckFlow", _game.Flow().CheckFlow());

    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        Singletons::troubleManager()->WaitCounterTroubleInit(zone, 0);
        Singletons::troubleManager()->TableSleepTroubleInit(zone, 0);
    }
    // Spawning resumes only after the stage is restored and the trouble timers of every zone have
    // been set up again.
    Singletons::driveCarSpawner()->SpawnStart();
    Singletons::customerSpawner()->SpawnStart();
    Hud().Area<BoostGauges>().StageBoostCheck();
    if (BoostPopups::HasNobodyToBoost()) Hud().Area<BoostPopups>().HideWorkerBoostButtons();
}

// The camera gets its new target and offset before following is switched on, so it does not chase
// the old player.
void StageSwitcher::HandOver(int stageId) {
    FollowCamera& camera = GameCamera();
    camera.SetTargetTransform(CurPlayer().transform);
    _game.followTarget->ChangeTargetTransform(CurPlayer().transform);
    camera.ChangeOriginOffsetPosition();
    camera.following = true;
    // Reads and clears the request in one go, so the popup opens for this switch alone.
    if (std::exchange(_isStageChangeToPhoneOrder, false)) Hud().PhoneOrders().OpenPhoneOrderPopupUI(true);

    // Runs after the doors have opened.
    _game.curStage->InitPlayer();
    _game.Buttons().ActiveButtons();
    _game.Goals().StageGuideActive();
    _game.StartRoutine("OfflineRewardPopupWait", _game.Offline().OfflineRewardPopupWait());
    if (!_game.IsEventStage() && _game.IsPastFirstStage()) AnalyticsHelper::SendStageInfo_Design(stageId);
}

// The stage is taken by value, so the coroutine keeps its own reference through the wait.
Routine StageSwitcher::PrevStageDestory(Ref<Stage> stage) {
    co_await WaitForSeconds(DESTRUCTION_DELAY);
    // Checked after the wait: the stage may already be gone, or may still be the current one if
    // Build failed before replacing it.
    if (!stage || stage == _game.curStage) co_return;
    Destroy(stage->gameObject);
    // The cache is pruned a frame after the destroy call and not in the same frame.
    co_await NextFrame();
    Pools().PruneComponentCache();
}
