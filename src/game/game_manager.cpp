/*
 * Drives a session from launch to quit by calling the game's areas in a fixed order: Awake loads
 * the save and builds the stage, Start restores its progress and starts the running checks, and
 * LoadingCheck opens the game once the loader is done and the static data have had their time.
 * isLoading marks the time before that opening; while it is set, losing the focus or quitting does
 * not save the current record, and regaining the focus skips the income and buff checks. Questions
 * about the stage are passed on to the stage manager.
 */
#include "game/game_manager.h"

#include "app/loading/loader.h"
#include "engine/core/random.h"
#include "engine/io/file_writer.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "features/boosts/ad_object_scheduler.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/offline_income.h"
#include "features/boosts/timed_buffs.h"
#include "features/events/delivery/delivery_manager.h"
#include "features/events/sales_challenge_manager.h"
#include "features/progression/event_stage_quest_manager.h"
#include "features/progression/star_level_manager.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/offer_manager.h"
#include "features/shop/renovation_upgrade_manager.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/gameplay/helper.h"
#include "game/flow/feature_buttons.h"
#include "game/flow/flow_progress.h"
#include "game/flow/flow_reconciler.h"
#include "game/flow/goal_focus.h"
#include "game/session/feature_hooks.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_loader.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_restorer.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "services/ads/ad_gate_keeper.h"
#include "services/ads/ads_helper.h"
#include "services/ads/in_game_ads.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "services/analytics/analytics_helper.h"
#include "statics/stage/stage_data.h"
#include "statics/store/data_base.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/locale/font_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/phone_orders/temp_data_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/drive_thru/drive_car_spawner.h"

namespace {

const Vec3 INIT_LIGHT_ANGLE{50, -30, 0}, DRAW_DIRECTION_LIGHT_ANGLE{150, 0, 0};
constexpr float STATIC_DATA_TIMEOUT = 30, OPENING_DELAY = 0.5f;
// The wallets were split when there were more stages than this, from this one on.
constexpr size_t STAGES_BEFORE_REFORM = 4;
constexpr int FIRST_REFORMED_STAGE = 3;

// A step of the opening that fails is reported, and the game opens all the same.
template <class Step>
void Attempt(std::string_view name, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        DebugLogger::FirebaseCrashlyticsLogException(Format("[GameManager.LoadingCheck] {0}: {1}", name, error.what()));
    }
}

bool NeedsMoneyReform(const std::vector<InstanceSaveData>& records) {
    // The size test also keeps the access to index 3 in range.
    if (records.size() <= STAGES_BEFORE_REFORM || OneTimeFlags::CurrencyReformPopup.IsSet()) return false;
    const InstanceSaveData& record = records[FIRST_REFORMED_STAGE];
    // Either format may show that the stage was begun: an old progress index above 0, or at least
    // one step done in flow 0.
    return record.progressIndex > 0 || FlowProgress::HasPassed(record, {0, 0});
}

}  // namespace

void GameManager::Awake() {
    Singletons::gameManager() = this;
    Guarded("외부 모듈 초기화 중 예외 발생", [] {
        AdsHelper_Paused::Init();
        InGameAds::SetManualCamera(Camera::Main());
    });
    StarLevelManager::Init();
    Switches().RemoteConfigSet();
    stageManager->Init();
    StaffManager::Init();
    StaffRoomManager::Init();
    Guides().Init();
    Saves().InitializeInstanceData();
    Saves().InitializeEventInstanceData();
    Guides().guideIndex = 0;
    TempDataManager::Init();

    const bool loaded = Saves().LoadAtLaunch();
    // The player is placed only if the stage objects were set up. The outcome of both is reported
    // only when a save was loaded.
    const bool built = Loader().SetStageObjects() && Loader().PlayerSetting();
    if (loaded) Saves().ReportStageSetUp(built);
    // Switched on after PlayerSetting has had its turn; there may be no player if the set-up
    // failed.
    if (curPlayer) curPlayer->thisAgent->SetEnabled(true);
    StartFeatures();
}

void GameManager::StartFeatures() {
    Skins().Init();
    Singletons::decorationManager()->Init();
    RollingOfferManager::Init();
    SalesChallengeManager::Init();
    DeliveryManager::Init({this, [this] { Buttons().ActiveDeliveryButton(); }},
                          {this, [](TimeSpan remaining) { Hud().Events().RefreshDeliveryTimer(remaining); }},
                          {this, [this] { Buttons().BeginDeliveryBreak(); }});
    AnalyticsForStageData::Init();
    // The real-prize event switches itself on, once a run, and then opens as the season asks.
    StartRoutine(Hooks().CheckEnableRealEvent());
    StartRoutine(Hooks().CheckActiveRealEvent());

    Skins().ChangeSkinEvent.Add(this, [this] { BoostControl().WorkerMoveSpeedChange(); });
    Skins().ChangeSkinEvent.Add(this, [this] { BoostControl().SkinWorkerEmployCheck(); });
    Singletons::decorationManager()->ChangeDecorationEvent.Add(
        this, [this] { BoostControl().DecorationWorkerEmployCheck(); });
    AdGates().StartIntervalInterstitials();
}

void GameManager::Start() {
    Guarded("Start 함수 초기화 중 예외 발생", [this] {
        FontManager::Instance().RegisteListener({this, &GameManager::OnChangeFont});
        OnChangeFont();
        Offline().BankAbsence();
        RestoreStage();
        StartTimedRoutines();
        ShowStartPopups();
        Goals().StageGuideActive();
        Buttons().CheckPlayTime();
        Purchases().CheckPurchaseProduct(true);
        Helper::SetIsPlayCreateAnimation(true);
        AnalyticsHelper::Appstart();
    });
    // Outside the guarded block, so the game still opens, and isLoading is still cleared, if a
    // step in it fails.
    StartRoutine("LoadingCheck", LoadingCheck());
}

void GameManager::RestoreStage() {
    // The records must agree with the stage before its facilities are restored from them, and the
    // percentage is worked out after both.
    Reconciler().ProgressToFlow();
    Reconciler().ProgressToFlowTotal();
    // ShowStartPopups sets the flag that this test reads, so the reform has to come before it.
    if (NeedsMoneyReform(Saves().instanceData)) Wallets().MoneyReformProgressCheck();
    Restorer().LevelObjectSetting(true);
    StarLevelManager::Set(false);
    Flow().StageProgressCheck();
    Loader().TrySendStartLevelFirst(StageId());

    Hud().Counters().MoneyCount();
    AnnounceCurrencies();
    Wallets().RefreshMaxMoneyIndex();
    Hud().Counters().ActiveCurrency(IsEventStage(), true);
}

void GameManager::StartTimedRoutines() {
    StartRoutine("CheckFlow", Flow().CheckFlow());
    StartRoutine("SaveCoroutine", Saves().SaveCoroutine());
    if (AdGates().CheckInterstitialTime()) {
        Hud().Offers().OpenStoreButtonUI(false);
        AdGates().StartBanner();
    } else {
        Hud().Offers().CloseStoreButtonUI();
    }
    StartRoutine("BoostRefresh", BoostControl().BoostRefresh());
    // OnFocusRegained restarts this routine under the same name, so the two strings have to match.
    StartRoutine("CoCheckSalesChallengeScoreRatio", Buffs().CoCheckSalesChallengeScoreRatio());

    // The two kinds of ad object never come in the same slot.
    constexpr int SLOTS = 3;
    constexpr float SLOT_SECONDS = 15;
    // The offset is 1 or 2, never 0: a money slot of 2 with an offset of 2 gives speed slot 1, so
    // the delays are 30 and 15 seconds.
    const int moneySlot = Random::Range(0, SLOTS), speedSlot = (moneySlot + Random::Range(1, SLOTS)) % SLOTS;
    StartRoutine("MoneyADObjectCheck", AdObjects().MoneyADObjectCheck(SLOT_SECONDS * static_cast<float>(moneySlot)));
    StartRoutine("SpeedBoostADObjectCheck",
                 AdObjects().SpeedBoostADObjectCheck(SLOT_SECONDS * static_cast<float>(speedSlot)));
    StartRoutine("UpgradeAreaADCheck", AdObjects().UpgradeAreaADCheck());
}

void GameManager::ShowStartPopups() {
    if (!OneTimeFlags::CurrencyReformPopup.IsSet()) {
        // Set even when the popup is not due, so that it does not turn up at a later start for a
        // player who has opened that stage since.
        OneTimeFlags::CurrencyReformPopup.Set();
        if (Saves().instanceData.size() > STAGES_BEFORE_REFORM && Helper::IsStageOpend(FIRST_REFORMED_STAGE))
            Hud().Notices().OpenCurrencyReformPopup();
    }
    if (Wallets().Ticket() > 0) Hud().Notices().OpenTicketExchangePopup();
    if (Saves().skinUnlockId.size() > 1) Hud().Screens().OpenSkinButtonUI(false);
    Buttons().ActivePlayerTotalUpgradeButton(StageId());
}

void GameManager::OnChangeFont() {
    const FontManager& fonts = FontManager::Instance();
    SimpleToastMessage::SetFont(fonts.CurrentFontAsset(), fonts.CurrentFontDefaultMaterial());
}

Routine GameManager::LoadingCheck() {
    // The leading :: picks the app's Loader type, as the member function Loader() hides that name
    // here.
    co_await WaitUntil(::Loader::IsDone);
    // The wait for the static data ends after 30 seconds, so the game opens even if they never
    // arrive.
    for (float waited = 0; !Statics::DataBase::Initialized() && waited < STATIC_DATA_TIMEOUT; waited += Time::Delta())
        co_await NextFrame();
    co_await WaitForSeconds(OPENING_DELAY);

    Attempt("player position", [this] {
        // firstPosition is local to the stage. A player who is off the nav mesh, or has no path to
        // that point, is sent through PlayerEscape; off the mesh, the path is not even asked for.
        const Vec3 start = curStage->transform->TransformPoint(curStage->firstPosition);
        if (!curPlayer->thisAgent->IsOnNavMesh() || !Helper::CheckPath(curPlayer->thisAgent, start))
            Loader().PlayerEscape();
    });
    // Cleared before the buttons and the spawners run. From here on losing the focus saves the
    // record, and a camera tour that waits for the end of loading can go on.
    isLoading = false;
    Attempt("ActiveButtons", [this] { Buttons().ActiveButtons(); });
    Attempt("spawn", [this] {
        Singletons::driveCarSpawner()->SpawnStart();
        Singletons::customerSpawner()->SpawnStart();
        AnnounceCurrencies();
    });
    ::Loader::SetIsOpeningStart(true);
}

void GameManager::Update() { AnalyticsForStageData::AddFrameTime(); }

void GameManager::OnApplicationFocus(bool focused) {
    if (focused) return OnFocusRegained();
    // While loading, the record may be half restored, so it is not stored.
    if (!isLoading) Saves().SaveInstanceData();
    EventStageQuestManager::SaveToCache(false);
    Preferences::Save();
    // An app that has lost the focus may be stopped without a word.
    FileWriter::Current().Finish();
    Time::SetScale(0);
}

void GameManager::OnFocusRegained() {
    Stick().Clear();
    // Time stays stopped under an interstitial popup. This comes before the loading test, so that
    // a focus lost during loading does not leave the game standing still.
    if (!Hud().Popups().IsActiveInterstitialPopup()) Time::SetScale(1);
    if (isLoading) return;

    Offline().StageOfflineRewardInit();
    Offline().CheckAbsence();
    OfferManager::DrawOfferCheck();
    // Restarted and not just started, here and below, since a routine from before the focus was
    // lost may still be running under the name.
    if (!AdsHelper::Interstitial::HasNoAds()) RestartRoutine("NoAdsBuffCheck", Buffs().NoAdsBuffCheck());
    if (!Purchases().hasSegwayAnyOne) RestartRoutine("SegwayBuffCheck", Buffs().SegwayBuffCheck());
    RestartRoutine("RollingOfferRefresh", Hooks().RollingOfferRefresh());
    RestartRoutine("CoCheckSalesChallengeScoreRatio", Buffs().CoCheckSalesChallengeScoreRatio());
}

void GameManager::OnApplicationQuit() {
    if (!isLoading) Saves().SaveInstanceData();
    EventStageQuestManager::SaveToCache(false);
}

void GameManager::OnDestroy() {
    stageManager->UnInit();
    TempDataManager::UnInit();
}

int GameManager::StageId() const { return stageManager->StageId(); }

int GameManager::GetStageIndex() const { return stageManager->GetStageIndex(StageId()); }

bool GameManager::IsEventStage() const { return stageManager->IsEventStage(); }

const Statics::StageData* GameManager::CurStageData() const { return stageManager->CurStageData(); }

int GameManager::CurMoneyIndex() const {
    const Statics::StageData* row = CurStageData();
    return row ? row->money_index : 0;
}

InstanceSaveData& GameManager::CurInstanceData() {
    if (InstanceSaveData* record = Saves().GetInstanceData(StageId())) return *record;
    // Callers get a reference and do not test it, so a missing record stops them here instead.
    throw std::out_of_range(Format("stage {0} has no save record", StageId()));
}

bool GameManager::CheckSalesChallengeButtonTime() {
    constexpr int STAR_LEVEL_BEFORE_CHALLENGE = 4;
    // Stages after the first always pass. In the first one its star level has to be 5 or more, and
    // without a record the answer is no.
    if (StageId() >= 1) return true;
    const InstanceSaveData* first = Saves().GetInstanceData(0);
    return first && first->stageStarLevel > STAR_LEVEL_BEFORE_CHALLENGE;
}

// A first stage with a prestige star counts as past as well. The record is looked up only in stage
// 0.
bool GameManager::IsPastFirstStage() { return StageId() > 0 || CurInstanceData().stagePrestigeStarLevel > 0; }

// StageGuideActive raises only the last of these three events, which takes the guide up without
// moving it on.
void GameManager::AdvanceGuide() {
    GuideInActiveEvent.Raise();
    GuideNextEvent.Raise();
    GuideActiveEvent.Raise(true);
}

// Raised with no amount changed, to make the listeners take up the present ones: once after
// restoring and again when the game opens.
void GameManager::AnnounceCurrencies() {
    MoneyChange.Raise();
    JewelChange.Raise();
    TokenChange.Raise();
}

void GameManager::ActiveMainLight(bool isActive) { mainLight->SetActive(isActive); }

void GameManager::ChangeMainLightToMain() { mainLight->transform->SetLocalEulerAngles(INIT_LIGHT_ANGLE); }

// The angle is set outright and not turned by an amount, so a repeated call changes nothing and
// ChangeMainLightToMain brings the usual angle back.
void GameManager::ChangeMainLightToDrawAngle() {
    mainLight->transform->SetLocalEulerAngles(DRAW_DIRECTION_LIGHT_ANGLE);
}
