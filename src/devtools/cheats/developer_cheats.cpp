/*
 * Changes the game's state directly for a developer: wallets, ad switches, the clock, stage
 * progress, staff and events. ShowCheatMenu registers these shortcuts with the cheat menu the
 * first time it is needed, and most entries simply call one of the functions below. Those act on
 * shared game objects and on saved preferences, then refresh the panel's labels where a label
 * shows the changed value. The stage shortcuts go deepest, since they search the stage's flows for
 * the next thing to build, or reset the progress and restore the stage from it. ToggleCheat opens
 * and closes the separate developer panel, and IsOpen answers for both.
 */
#include "devtools/cheats/developer_cheats.h"

#include "app/build_setting.h"
#include "app/user/user.h"
#include "devtools/cheats/ad_test_ui.h"
#include "devtools/cheats/cheat_menu.h"
#include "devtools/samples/scroll_view_sample.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/boosts/data_sharing_offer.h"
#include "features/boosts/timed_buffs.h"
#include "features/events/real_event/real_event_quests.h"
#include "features/events/real_event/web_request.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/events/sales_challenge_manager.h"
#include "features/events/timer_manager.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "features/staff/staff_manager.h"
#include "game/flow/flow_progress.h"
#include "game/flow/flow_reconciler.h"
#include "game/flow/goal_focus.h"
#include "game/game_manager.h"
#include "game/map/world_map_manager.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/singletons.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_records.h"
#include "game/stage/stage_restorer.h"
#include "game/stage/stage_switcher.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/areas/developer_labels.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/ui_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/stations/node.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/zones/build_area.h"
#include "world/zones/create_area.h"
#include "world/zones/door_create_area.h"
#include "world/zones/pay_area.h"

namespace DeveloperCheats {

namespace {

// EnumName turns these into the group names used at registration, so renaming an enumerator
// renames its group in the menu.
NAMED_ENUM(ECheatGroup, Currency, Ads, Clock, Stage, Staff, Events, Scenes);

constexpr char EVENT_STAGE_OPTION[] = "Event";

// Stores the opposite state and returns it. Only 1 counts as on, so any other stored value becomes
// 1, and 1 becomes 0.
bool Flip(std::string_view key) {
    const bool on = Preferences::GetInt(key) != 1;
    Preferences::SetInt(key, on ? 1 : 0);
    return on;
}

// Call it after the preference has changed, since the texts are read from there. Either label may
// be absent from the panel.
void RefreshAdLabels() {
    DeveloperLabels& labels = Hud().Labels();
    if (labels.cheatNoAdsText) labels.cheatNoAdsText->SetText(NoAdsText());
    if (labels.cheatNoRVText) labels.cheatNoRVText->SetText(NoRVText());
}

// "1" for the first stage, up to the last main stage, then the event stage.
std::vector<std::string> StageOptions() {
    std::vector<std::string> options;
    // Options count from 1 while stage ids count from 0. With three main stages the list is "1",
    // "2", "3", "Event", so an option's position equals its stage id, except for the event stage.
    for (int stage = 1; stage <= Game().stageManager->StageCount(); ++stage) options.push_back(std::to_string(stage));
    options.emplace_back(EVENT_STAGE_OPTION);
    return options;
}

// Fills the menu once, from ShowCheatMenu. The callbacks that hide the menu hold a reference to
// it, so it must outlive its own entries.
void RegisterGameCheats(CheatMenu& menu) {
    const std::string currency = EnumName(ECheatGroup::Currency), ads = EnumName(ECheatGroup::Ads),
                      clock = EnumName(ECheatGroup::Clock), stage = EnumName(ECheatGroup::Stage);
    menu.RegisterButton(currency, "Money", "money_unit x 10000", PlayMoneyCheat);
    menu.RegisterButton(currency, "Jewel +100", "", JewelCheat);
    menu.RegisterButton(currency, "Token +100", "", TokenCheat);
    menu.RegisterButton(currency, "Clear money", "", PlayMoneyClearCheat);
    menu.RegisterButton(currency, "Clear jewels", "", JewelClearCheat);
    menu.RegisterButton(currency, "Clear tokens", "", TokenClearCheat);
    // The text is built anew on each call, so it follows the balances instead of keeping those of
    // the moment of registration.
    menu.RegisterLabel(currency, "Wallets", "", [] {
        return Format("Money {0} | Jewel {1} | Token {2}", Game().Wallets().Money(), Game().Wallets().Jewel(),
                      Game().Wallets().Token());
    });
    menu.RegisterInputField(currency, "Set jewels", "The number of jewels to hold.", [](const std::string& text) {
        // Text that is not a number leaves the wallet alone, and a negative number counts as 0:
        // "-5" empties it.
        if (const auto jewels = ParseInt(text)) Game().Wallets().SetJewel(std::max(*jewels, 0));
    });
    menu.RegisterCheckBox(
        ads, "Skip interstitials", "Interstitials and the banner stay away.",
        [](bool on) {
            // NoAdCheat flips the stored switch and cannot set it to a given state. It is
            // therefore called only when the box and the preference differ; a box that is already
            // in step would otherwise turn the switch the wrong way.
            if (on != (Preferences::GetInt(KEY_INTERSTITIAL_SKIP) == 1)) NoAdCheat();
        },
        false);
    menu.RegisterCheckBox(
        ads, "Skip rewarded ads", "Rewards come without an ad.",
        [](bool on) {
            // The same guard as above, because NoRewardAdCheat is a flip too.
            if (on != (Preferences::GetInt(KEY_REWARDED_SKIP) == 1)) NoRewardAdCheat();
        },
        false);
    menu.RegisterDropdown(
        ads, "No-ads test", "The value of the no-ads A/B test.", {"0", "1"},
        [](const std::string& value) { Game().Switches().abNoAds = value == "1" ? 1 : 0; }, Game().Switches().abNoAds,
        false);
    menu.RegisterButton(clock, "Next day", "Moves the game's clock a day ahead.", SetCheatDay);
    menu.RegisterLabel(clock, "Day shift", "", [] { return Format("Day {0}", OneTimeFlags::CheatDay()); });
    menu.RegisterButton(clock, "Data sharing: a day back", "Its offers come again as on the next day.",
                        SetCheatBrightDataDate);
    menu.RegisterButton(stage, "Build the next unlock", "Without payment.", CreateFlowObjectForCheat);
    menu.RegisterButton(stage, "Rebuild from 20 steps", "Starts the stage afresh, as an old save of 20 steps.",
                        CreateAllFlowObjectForCheat);
    menu.RegisterDropdown(
        stage, "Go to stage", "Opens the stage on the map and goes there.", StageOptions(),
        [&menu](const std::string& option) {
            menu.Hide();
            // Option "3" leads to stage id 2. The event option is tested first, as it is not a
            // number and would otherwise fall back to the first stage.
            StageChangeCheat(option == EVENT_STAGE_OPTION ? StageManager::EVENT_STAGE_START_ID
                                                          : ParseInt(option).value_or(1) - 1);
        },
        Game().GetStageIndex(), false);
    menu.RegisterButton(stage, "Ride the segway", "", SetSegwayCheat);
    menu.RegisterButton(stage, "Fill the star level", "With the counter's premium experience.", MaxLevelUpCheat);
    const std::string staff = EnumName(ECheatGroup::Staff), events = EnumName(ECheatGroup::Events);
    menu.RegisterGroupDescription(staff, "Only where the staff are drawn.");
    // Grade 0 is an Epic and 1 a Legend, as DrawCheat reads them.
    menu.RegisterButton(staff, "Draw an Epic", "", [] { DrawCheat(0); });
    menu.RegisterButton(staff, "Draw a Legend", "", [] { DrawCheat(1); });
    menu.RegisterButton(staff, "Draw 3", "Of the fixed grades.", [] { MultiDrawCheat(3); });
    menu.RegisterButton(staff, "Draw 5", "Of the fixed grades.", [] { MultiDrawCheat(5); });
    menu.RegisterButton(events, "Reset the wheel", "The normal wheel, with every ad spin back.", ResetRoulette_Cheat);
    menu.RegisterButton(events, "Sales challenge +50", "While the challenge runs.", SalesChallengeScoreCheat);
    menu.RegisterButton(events, "Open or close the sales challenge", "Once its button may show.",
                        SalesChallengeForceOpenCheat);
    menu.RegisterButton(events, "Prize event: 500 sales", "Needs the network.", CheatFullZerazo);
    menu.RegisterButton(events, "Look up the country", "As the prize event does.", CheatCheckCountry);
    const std::string scenes = EnumName(ECheatGroup::Scenes);
    // The menu steps aside for what it opens.
    const auto open = [&menu](std::string_view scene) {
        return [&menu, scene] {
            menu.Hide();
            Scenes::Load(scene);
        };
    };
    menu.RegisterButton(scenes, "Ad test scene", "The ad layer, tried by hand.", open(SampleAds::SCENE));
    menu.RegisterButton(scenes, "Ad test panel", "", [&menu] {
        menu.Hide();
        AdTestUI::Create();
    });
    menu.RegisterButton(scenes, "Scroll view sample", "A long list of three kinds of cells.",
                        open(ScrollViewSample::SCENE));
    menu.RegisterButton(scenes, "Back to the game", "Through the loader.", open("Loader"));
}

}  // namespace

void PlayMoneyCheat() {
    WalletSet& wallets = Game().Wallets();
    // Without stage data the unit is 1. A unit of 5 adds 5 x 10000 = 50000, and the saturating
    // arithmetic keeps a large unit or balance from overflowing.
    const int unit = Game().CurStageData() ? Game().CurStageData()->money_unit : 1;
    wallets.SetMoney(SaturatingAdd(wallets.Money(), SaturatingMultiply(unit, MONEY_UNITS)));
}

void PlayMoneyClearCheat() { Game().Wallets().SetMoney(0); }

void JewelCheat() { Game().Wallets().AddJewel(JEWELS); }

void TokenCheat() { Game().Wallets().SetToken(SaturatingAdd(Game().Wallets().Token(), TOKENS)); }

void JewelClearCheat() { Game().Wallets().SetJewel(0); }

void TokenClearCheat() { Game().Wallets().SetToken(0); }

namespace {

constexpr int GUIDE_START_MONEY = 180, LEGACY_PROGRESS_STEPS = 20, COUNTER_TUTORIAL_STEP = 4;

Ref<GameObject> First(const std::vector<Ref<GameObject>>& objects) {
    return objects.empty() ? Ref<GameObject>() : objects.front();
}

// Only a zone that is on offer, and whose facility is not standing yet, has anything left to build. A table's zone
// stays switched on under its table.
bool Complete(const Ref<PayArea>& zone) {
    if (!zone || !zone->gameObject->ActiveInHierarchy()) return false;
    if (const Ref<BuildArea> pad = zone.As<BuildArea>(); pad && pad->IsBuilt()) return false;
    zone->CreateForCheat();
    return true;
}

// A step that has not begun waits on the district or the door that stands over its first check.
bool CompleteFirstStep(const Ref<GameObject>& check) {
    // The check object needs a parent, because the zone is looked for there and not on the object
    // itself.
    if (!check || !check->transform->Parent()) return false;
    const Ref<GameObject> parent = check->transform->Parent()->gameObject;
    // The door is tried only if the district built nothing, so one call completes at most one
    // zone.
    return Complete(parent->GetComponent<DistrictArea>()) || Complete(parent->GetComponent<DoorCreateArea>());
}

// The object that the last completed step made carries the zone of the next unlock, or its station does.
bool CompleteNextOf(const Ref<GameObject>& made) {
    if (!made) return false;
    // A station with a zone of its own settles the matter: if that zone has nothing to build, the
    // object's other zones are not tried.
    if (const Ref<Node> node = made->GetComponent<Node>(); node && node->createArea) return Complete(node->createArea);
    if (const Ref<PayArea> zone = made->GetComponent<PayArea>()) return Complete(zone);
    return Complete(made->GetComponentInChildren<PayArea>(true));
}

bool CompleteUpgradeOf(const Ref<GameObject>& pads) {
    if (!pads) return false;
    if (const Ref<UpgradeArea> pad = pads->GetComponent<UpgradeArea>()) return Complete(pad);
    // The lookup may find nothing; Complete takes a null zone and returns false.
    return Complete(pads->GetComponent<TableUpgradeArea>());
}

// The first stage's guide opens with a pick-up of the starting money, which the cheat hands over.
void SkipGuidePickUp() {
    // At any other step of the guide this does nothing, so repeated cheats do not hand out the
    // starting money again once the guide has moved on.
    if (!Guides().IsAt(GuideStep::PickUp_Money)) return;
    Game().GuideInActiveEvent.Raise();
    Game().GuideNextEvent.Raise();
    Game().GuideActiveEvent.Raise(true);
    AnalyticsHelper::PickMoney();
    Game().Wallets().SetMoney(SaturatingAdd(Game().Wallets().Money(), GUIDE_START_MONEY));
}

// Guards both draw cheats, which do nothing under any other value of the staff switch.
bool UsesDrawnStaff() { return Game().Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF; }

}  // namespace

void CreateFlowObjectForCheat() {
    // Nothing is built while the upgrade view is showing something.
    if (Hud().upgradeObjectView && Hud().upgradeObjectView->IsActiveAnyone()) return;
    SkipGuidePickUp();
    const std::vector<StageFlow>& flows = Game().curStage->stageFlows;
    const std::vector<int>& done = Game().CurInstanceData().stageFlowIndex;
    // Flows are tried in order and the first successful build ends the call, so each press builds
    // one thing. A flow whose next zone is not on offer is passed over in favour of the following
    // flows.
    for (size_t flow = 0; flow < flows.size(); ++flow) {
        const std::vector<Progress>& steps = flows[flow].progresses;
        // The number of steps completed in this flow. A flow without a saved entry counts as not
        // begun.
        const int index = flow < done.size() ? done[flow] : 0;
        // Covers empty flows and finished ones. With four steps, a count of 4 is skipped, while a
        // count of 2 goes on to read steps.at(1), the last completed step.
        if (steps.empty() || index >= std::ssize(steps)) continue;
        // With no completed step there is no made object to search, so the zone is found through
        // the first step's check object.
        if (index < 1) {
            if (CompleteFirstStep(First(steps.front().checkObjects))) return;
            continue;
        }
        // A step may put several things on sale, and the next step may wait on any of them: each is built in turn,
        // as a player would buy them all.
        const Progress& last = steps.at(index - 1);
        // Made objects come before upgrade pads, and any_of stops at the first success, so the
        // pads are not touched once an object's zone has been built.
        if (std::ranges::any_of(last.createObjects, CompleteNextOf) ||
            std::ranges::any_of(last.upgradeAreaObjects, CompleteUpgradeOf))
            return;
    }
}

void CreateAllFlowObjectForCheat() {
    InstanceSaveData& data = Game().CurInstanceData();
    // The old progress and the emptied flow indices must be in place before ProgressToFlow, which
    // works from this save data.
    data.zoneProgressIndex[0] = LEGACY_PROGRESS_STEPS;
    std::ranges::fill(data.stageFlowIndex, 0);
    data.stageStarLevel = data.stageStarExp = 0;
    Game().Reconciler().ProgressToFlow();
    // Switches back on what the first guide entry lists as disabled, before the level is restored.
    // A stage may have no guide, and the list may hold null objects.
    if (const std::shared_ptr<StageGuide>& guide = Game().curStage->stageGuide; guide && !guide->guide.empty()) {
        for (const Ref<GameObject>& object : guide->guide.front().disableObject)
            if (object) object->SetActive(true);
    }
    Game().Restorer().LevelObjectSetting(true);
    StarLevelManager::Set(false);
    Game().Flow().StageProgressCheck();
    Game().Goals().StageGuideActive();
    // Saved after the reset progress has gone through the reconciler and the stage checks, so the
    // stored data is the converted state and not the bare reset.
    Game().Saves().SaveInstanceData(false);
    Game().AnnounceCurrencies();
    if (Game().StageId() == 0) Hud().Screens().OpenSkinButtonUI(false);
    if (TutorialManager::IsEnableTutorial(ETutorialType::Counter))
        TutorialManager::Play(ETutorialType::Counter, COUNTER_TUTORIAL_STEP);
}

void StageChangeCheat(int stageId) {
    // The stage is opened on the map and counted as opened before the switch to it starts.
    Singletons::worldMapManager()->StageOpen(stageId);
    // Only main stages count towards the opened ones; an event stage's id would pass for a thousand of them.
    int& opened = Game().stageManager->opendedLastStageCheat;
    // Holds a count, hence the + 1: going to id 5 with 3 opened raises it to 6. Going to id 2
    // leaves it at 3, so a visit to an earlier stage never lowers it.
    if (stageId >= opened && stageId < StageManager::EVENT_STAGE_START_ID) opened = stageId + 1;
    Game().Switcher().StageChange(stageId);
}

void SetCheatDay() {
    // Each press adds one day to the stored shift. The label is written afterwards, so that it
    // shows the new day.
    Preferences::SetInt(KEY_CHEAT_DAY, Preferences::GetInt(KEY_CHEAT_DAY) + 1);
    Hud().Labels().DayCheatInit(OneTimeFlags::CheatDay());
}

// Flips the stored switch and passes its new state on to the purchases, so the two move together.
// Outside a developer run neither is touched.
void NoAdCheat() {
    if (!BuildSetting::IS_DEV) return;
    const bool on = Flip(KEY_INTERSTITIAL_SKIP);
    Game().Purchases().PurchaseNoAds(on);
    RefreshAdLabels();
}

// Unlike NoAdCheat, this changes the preference alone and leaves the purchases as they are.
void NoRewardAdCheat() {
    if (!BuildSetting::IS_DEV) return;
    Flip(KEY_REWARDED_SKIP);
    RefreshAdLabels();
}

void SetCheatBrightDataDate() {
    DataSharingOffer::MoveDatesBackADay();
    // Must follow the move, since the label shows the whole days between the moved popup date and
    // now.
    Hud().Labels().BrightDataDayCheatInit((DateTime::Now() - DataSharingOffer::BrightDataLastPopupDate()).Days());
}

void InterstitialCheat() {}

// Swaps between the two test values: 0 becomes 1, and 1 becomes 0.
void NoAdsABCheat() { Game().Switches().abNoAds = (Game().Switches().abNoAds + 1) % 2; }

void SetSegwayCheat() {
    Game().Purchases().hasSegwayAnyOne = true;
    Game().Buffs().SetSegway();
}

void MaxLevelUpCheat() {
    const int grant = StarLevelHelper::GetExp(EStarLevelFacilityType::Counter, false);
    // Also protects the division below from a grant of zero.
    if (grant <= 0) return;
    const Vec3 where = Game().curPlayer ? Game().curPlayer->transform->Position() : Vec3(0);
    // Turns the stage's maximum into a number of whole grants: a maximum of 100 with grants of 25
    // makes four calls. What the bar already holds is not subtracted.
    for (int times = StarLevelHelper::GetMaxExp(Game().StageId()) / grant; times > 0; --times)
        StarLevelHelper::AcquireExp(EStarLevelFacilityType::Counter, where, false);
}

void DrawCheat(int grade) {
    if (UsesDrawnStaff()) StaffManager::Draw(grade != 0 ? EStaffGradeType::Legend : EStaffGradeType::Epic);
}

void MultiDrawCheat(int drawCount) {
    if (UsesDrawnStaff()) StaffManager::MultiDraw(drawCount);
}

void ResetRoulette_Cheat() { RouletteManager::Instance().SetCurRouletteNormal(); }

void SalesChallengeScoreCheat() {
    // Without a manager there is no score to change, and the cheat does nothing.
    if (const Ref<SalesChallengeManager> manager = SalesChallengeManager::Instance())
        manager->RankInfoCtrl().ChangeScore(SALES_CHALLENGE_POINTS);
}

void SalesChallengeForceOpenCheat() {
    // Both conditions must hold: the button's time has come, and the challenge's timer is
    // registered, so that there is a period to toggle.
    if (Game().CheckSalesChallengeButtonTime() && TimerManager::IsRegistered(ETimerType::SalesChallenge))
        TimerManager::TogglePeriodEnd(ETimerType::SalesChallenge);
}

void CheatFullZerazo() {
    // Reports the sales as one event with an amount of 500, not as 500 separate events.
    RealEventQuestTrigger::EventOccurred(ERealEventQuestConditionType::RE_QCN_SELL_1, PRIZE_EVENT_SALES);
}

void CheatCheckCountry() { Game().StartRoutine(WebRequest::RequestCurrentCountry()); }

std::string NoAdsText() { return Preferences::GetInt(KEY_INTERSTITIAL_SKIP) == 1 ? "No Ads - Off" : "No Ads - On"; }
std::string NoRVText() { return Preferences::GetInt(KEY_REWARDED_SKIP) == 1 ? "No RV - Off" : "No RV - On"; }

namespace {

// Remembers which menu was filled in this run. Null means that ShowCheatMenu has not run yet; the
// pointer does not own the menu.
struct Registered {
    CheatMenu* menu = nullptr;
};

}  // namespace

void ShowCheatMenu() {
    // A reference to the stored pointer, so that the assignment below is remembered. With a plain
    // copy, each call would register the cheats again.
    CheatMenu*& menu = PerRun<Registered>().menu;
    if (!menu) RegisterGameCheats(*(menu = &CheatManager<ECheatGroup>::Instance()));
    menu->Show();
}

// Only reads the stored pointer; it neither creates nor fills a menu, so callers must expect null.
CheatMenu* Menu() { return PerRun<Registered>().menu; }

bool IsOpen() {
    // Answers before the toggle or the menu is looked up, so neither matters outside a developer
    // run.
    if (!BuildSetting::IS_DEV) return false;
    const Ref<ToggleCheat>& toggle = Singletons::Slot<ToggleCheat>();
    const CheatMenu* menu = Menu();
    return (toggle && toggle->IsOpen()) || (menu && menu->IsCheatViewVisible());
}

}  // namespace DeveloperCheats

void ToggleCheat::Awake() {
    // Puts itself in the slot that DeveloperCheats::IsOpen reads, before it may switch its own
    // object off.
    Singletons::Slot<ToggleCheat>() = this;
    gameObject->SetActive(BuildSetting::IS_DEV);
}

void ToggleCheat::Start() {
    // Earlier click handlers are dropped first, so outside a developer run the button is left with
    // none.
    _btnSelf->onClick.Clear();
    if (!BuildSetting::IS_DEV) return;
    _btnSelf->onClick.Add(this, [this] {
        // The panel's object is optional: without it a click does nothing.
        if (_cheatGo) SetOpen(!_cheatGo->ActiveSelf());
    });
}

// Needs _cheatGo, which the click handler checks beforehand; another caller must do the same.
void ToggleCheat::SetOpen(bool isOpen) {
    _cheatGo->SetActive(isOpen);
    const Ref<Canvas> layer = _btnSelf->GetComponent<Canvas>();
    // Without a canvas of its own the button keeps its layer, but the panel has already been
    // opened or closed.
    if (!layer) return;
    layer->sortingOrder = openOrder;
    // The order counts only while the override is on, so closing the panel returns the button to
    // its normal place without restoring an old order.
    layer->overrideSorting = isOpen;
}
