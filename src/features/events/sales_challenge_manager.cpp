/*
 * Carries a sales challenge from its opening to its claimed reward, driven by the timer's
 * callbacks. A new period picks the challenge, builds its ranking and sets Ready; the period's end
 * turns Started into Ended and an unstarted challenge into RewardClaimed, and the HUD button and
 * the screen are brought into line. The state is kept and saved here, while scores and ranks live
 * in the ranking controller, which InitSelf must create before the callbacks run. Rewards are
 * scaled from table rows, granted through the reward helper and reported to analytics.
 */
#include "features/events/sales_challenge_manager.h"

#include <cmath>

#include "engine/io/json.h"
#include "features/boosts/timed_buffs.h"
#include "features/events/event_random.h"
#include "features/events/reward_helper.h"
#include "features/events/sales_challenge/rank_info.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/renovation_upgrade_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/stage/stage_object_lists.h"
#include "save/files/file_io_util.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/events/sales_challenge_tables.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/event_buttons.h"

using namespace Statics;

namespace {

constexpr const char *ID_KEY = "ID_KEY", *STATE_KEY = "STATE_KEY", *OPEN_PERIOD_START_KEY = "OPEN_PERIOD_START_KEY",
                     *GAUGE_REWARD_INDEX = "GAUGE_REWARD_INDEX";
constexpr float TUTORIAL_RETRY_SECONDS = 1;

EventButtons& Buttons() { return Hud().Events(); }

bool CanPlayTutorial() { return TutorialManager::IsEnableTutorial(ETutorialType::SalesChallenge); }

struct RewardRow {
    std::vector<ERewardType> types;
    std::vector<float> values;
};

// Copies a table row's rewards with each amount multiplied by `factor`: 50 at 1.5 becomes 75. The
// loop runs over the types, so the row needs a value for each of them.
template <class Row>
RewardRow Rewards(const Row& row, float factor) {
    RewardRow rewards;
    const auto types = row.Types();
    const auto values = row.Values();
    for (size_t i = 0; i < types.size(); ++i) {
        rewards.types.push_back(types[i]);
        rewards.values.push_back(values[i] * factor);
    }
    return rewards;
}

struct CurrencyTotals {
    int money = 0, jewel = 0, token = 0;
};

// Reports the currencies of a reward, each amount rounded up as it was granted.
CurrencyTotals ReportTransactions(std::string_view system, const RewardRow& rewards) {
    CurrencyTotals totals;
    for (size_t i = 0; i < rewards.types.size() && i < rewards.values.size(); ++i) {
        const int amount = static_cast<int>(std::ceil(rewards.values[i]));
        switch (rewards.types[i]) {
            case ERewardType::Money:
                totals.money += amount;
                AnalyticsHelper::Transaction(system, ECurrencyItemType::Money, amount, 0, 0, 0);
                break;
            case ERewardType::Jewel:
                totals.jewel += amount;
                AnalyticsHelper::Transaction(system, ECurrencyItemType::Jewel, 0, amount, 0, 0);
                break;
            case ERewardType::Token:
                totals.token += amount;
                AnalyticsHelper::Transaction(system, ECurrencyItemType::Token, 0, 0, amount, 0);
                break;
            // Other reward types are neither reported nor added to the totals.
            default: break;
        }
    }
    return totals;
}

}  // namespace

SalesChallengeManager::SalesChallengeManager() = default;
SalesChallengeManager::~SalesChallengeManager() = default;

void SalesChallengeManager::Awake() { Singletons::salesChallengeManager() = this; }

void SalesChallengeManager::OnDestroy() { TimerManager::Release(ETimerType::SalesChallenge); }

void SalesChallengeManager::Init() {
    if (const Ref<SalesChallengeManager> manager = Instance()) manager->InitSelf();
}

// The controller is made even when the challenge is switched off, so calls such as AddScore still
// find one; without the switch no save is read and no timer is set up here.
void SalesChallengeManager::InitSelf() {
    _rankInfoCtrl = std::make_unique<SalesChallengeRankInfoController>();
    if (!Active()) return;
    _rankInfoCtrl->OnScoreChanged.Add(this, [](int score) { Buttons().RefreshSalesChallengeScore(score); });
    _rankInfoCtrl->OnRankChanged.Add(this, [](int rank) { Buttons().RefreshSalesChallengeRank(rank); });
    // Read before the timer gets its callbacks, since they decide by the saved state and need the
    // loaded ranking.
    LoadFile();
    TimerManager::Init(ETimerType::SalesChallenge, this, [this] { return OnTimerInitWaitFunc(); },
                       {this, &SalesChallengeManager::OnTimerAction});
}

// Callers need no manager at hand: the call is dropped while there is none or InitSelf has not
// run.
void SalesChallengeManager::AddScore(ESalesChallengeScoreGetType type, int count, const Ref<Transform>& from,
                                     bool isUI) {
    const Ref<SalesChallengeManager> manager = Instance();
    if (manager && manager->_rankInfoCtrl) manager->_rankInfoCtrl->ChangeScore(type, count, from, isUI);
}

// Fits the category's listed kinds to the present stage, keeping their order. A package kind falls
// back to its food kind where the stage has no place for it, and duplicates are dropped:
// PackageMake and FoodMake on a stage without package tables give a single FoodMake. A category
// with no list gives an empty result.
std::vector<ESalesChallengeScoreGetType> SalesChallengeManager::Kinds() const {
    using enum ESalesChallengeScoreGetType;
    const auto isThere = [](const auto& zones) {
        return std::ranges::any_of(zones, [](const auto& list) { return !list.empty(); });
    };
    const StageObjectLists& objects = Game().Objects();
    const bool packs = isThere(objects.zonePackageTables), sellsBoxes = isThere(objects.zoneDriveCarCounters);
    std::vector<ESalesChallengeScoreGetType> kinds;
    const auto* listed = SalesChallengeGroupData::GetContentData(_category);
    for (ESalesChallengeScoreGetType kind : listed ? *listed : std::vector<ESalesChallengeScoreGetType>()) {
        if (kind == PackageMake && !packs) kind = FoodMake;
        if (kind == PackageSell && !sellsBoxes) kind = FoodSell;
        if (kind != None && std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
    }
    return kinds;
}

bool SalesChallengeManager::Counts(ESalesChallengeScoreGetType kind) const {
    const std::vector<ESalesChallengeScoreGetType> kinds = Kinds();
    return std::ranges::find(kinds, kind) != kinds.end();
}

int SalesChallengeManager::SALES_CHALLENGE_OPEN_PERIOD_END() {
    const Ref<SalesChallengeManager> manager = Instance();
    return manager ? manager->GetOnTime() : SalesChallengeData::GetOnTime(1);
}

int SalesChallengeManager::SALES_CHALLENGE_CLOSED_PERIOD_END() {
    const Ref<SalesChallengeManager> manager = Instance();
    return manager ? manager->GetOffTime() : SalesChallengeData::GetOffTime(1);
}

bool SalesChallengeManager::Active() { return RemoteConfigHelper::GetToInt("AB_SC_ACT") == 1; }
int SalesChallengeManager::GHOST_COUNT_MIN() { return RemoteConfigHelper::GetToInt("AB_SC_MIN"); }
int SalesChallengeManager::GHOST_COUNT_MAX() { return RemoteConfigHelper::GetToInt("AB_SC_MAX"); }

Ref<SalesChallengeView> SalesChallengeManager::Popup() const { return Buttons().salesChallengeView; }
bool SalesChallengeManager::ActiveButton() const { return Buttons().IsSalesChallengeButtonShown(); }
bool SalesChallengeManager::ActivePopup() const {
    const Ref<SalesChallengeView> view = Popup();
    return view && view->gameObject->ActiveInHierarchy();
}

int SalesChallengeManager::GetOnTime() const { return SalesChallengeData::GetOnTime(_type); }
int SalesChallengeManager::GetOffTime() const { return SalesChallengeData::GetOffTime(_type); }

// A factor, not just the extra share: an upgrade value of 0.25 gives 1.25, and no upgrade manager
// gives 1.
float SalesChallengeManager::RewardBonus() {
    const Ref<RenovationUpgradeManager> renovation = RenovationUpgradeManager::Instance();
    const float bonus =
        renovation ? renovation->GetUpgradeValue<float>(ERenovationUpgradeType::RewardUpgrade_SalesChallenge) : 0.f;
    return 1 + bonus;
}

void SalesChallengeManager::SetState(ESalesChallengeState state) { SetState(state, true); }

// The previous state is the one held before this call, even when nothing changes: setting Ready
// twice leaves both at Ready. Saving comes last so that the file holds the new state.
void SalesChallengeManager::SetState(ESalesChallengeState state, bool save) {
    _prevState = _state;
    _state = state;
    if (save) SaveFile();
}

// The previous state, type and category are left out, as LoadFile derives them from the saved
// state and id.
void SalesChallengeManager::SaveFile() const {
    const Json document{{ID_KEY, std::to_string(_id)},
                        {STATE_KEY, EnumName(_state)},
                        {OPEN_PERIOD_START_KEY, _openPeriodStart.ToString()},
                        {GAUGE_REWARD_INDEX, std::to_string(_gaugeRewardIndex)}};
    FileIOUtil::Save(FILE_NAME, JsonText(document), true, true, true);
}

// Without a readable document the fields keep their values and the ranking is not loaded either.
void SalesChallengeManager::LoadFile() {
    std::string failure;
    const std::optional<Json> document = ParseJson(FileIOUtil::Load(FILE_NAME, true, true, false, true, failure));
    if (!document || !document->is_object()) return;
    _id = JsonGet<int>(*document, ID_KEY, _id);
    // Category and type follow from the id, so the id must be read first.
    _category = SalesChallengeData::GetCategory(_id);
    _type = SalesChallengeData::GetType(_id);
    // A state that cannot be read counts as no challenge at all.
    _state = _prevState = ParseEnum<ESalesChallengeState>(JsonGet<std::string>(*document, STATE_KEY))
                              .value_or(ESalesChallengeState::None);
    _openPeriodStart = DateTime::Parse(JsonGet<std::string>(*document, OPEN_PERIOD_START_KEY))
                           .value_or(TimerManager::GetCurrentTime());
    _gaugeRewardIndex = JsonGet<int>(*document, GAUGE_REWARD_INDEX);
    _rankInfoCtrl->LoadFile();
}

Routine SalesChallengeManager::OnTimerInitWaitFunc() {
    // The wait runs on the application, past the game scene's end.
    co_await WaitUntil([] { return Singletons::gameManager() && Game().CheckSalesChallengeButtonTime(); });
}

void SalesChallengeManager::OnTimerAction(ETimerActionType action, float value) {
    switch (action) {
        case ETimerActionType::OpenPeriodStart: return OnTimerOpenPeriodStart();
        case ETimerActionType::OpenPeriod: return OnTimerOpenPeriod();
        case ETimerActionType::OpenPeriodTimerLoop: return Buttons().RefreshSalesChallengeTimer(value);
        case ETimerActionType::ClosedPeriod: return OnTimerClosedPeriod();
        default: return;
    }
}

// Replaces the old challenge whatever its state. The screen is closed by force and the score buff
// removed first, so neither carries over into the new one.
void SalesChallengeManager::OnTimerOpenPeriodStart() {
    if (ActivePopup()) Popup()->OnClose(true);
    Game().Buffs().RemoveSalesChallengeScoreRatioBuff();
    _id = EventRandom().Range(1, SalesChallengeData::GetDataCount() + 1);
    _type = SalesChallengeData::GetType(_id);
    _category = SalesChallengeData::GetCategory(_id);
    _openPeriodStart = TimerManager::GetCurrentTime();
    // Counts from 1, so the index less one is the number of gauge rewards taken.
    _gaugeRewardIndex = 1;
    _rankInfoCtrl->Generate(EventRandom().Range(GHOST_COUNT_MIN(), GHOST_COUNT_MAX() + 1));
    SetState(ESalesChallengeState::Ready);
}

// A button already shown only gets its score and rank refreshed. Otherwise it is opened, and the
// rivals' scores are worked out and then sorted, in that order because the ranks depend on the
// scores.
void SalesChallengeManager::ShowButtonRanked() {
    if (ActiveButton()) {
        Buttons().RefreshSalesChallengeScore(_rankInfoCtrl->Score());
        Buttons().RefreshSalesChallengeRank(_rankInfoCtrl->Rank());
        return;
    }
    Buttons().OpenSalesChallengeButton(CanPlayTutorial());
    _rankInfoCtrl->CalculateGhostScores();
    _rankInfoCtrl->SortTotalRanksForMyScore();
}

void SalesChallengeManager::OnTimerOpenPeriod() {
    if (!_rankInfoCtrl->My()) return;
    // The flag is raised again at once, so only this one period is dropped. Marking it
    // RewardClaimed before closing the timer sends OnTimerClosedPeriod down the branch that hides
    // the button and offers no reward.
    if (!_isValidTime) {
        _isValidTime = true;
        SetState(ESalesChallengeState::RewardClaimed);
        TimerManager::ForceClose(ETimerType::SalesChallenge);
        return;
    }
    // A challenge under way stays Started; every other state, None included, becomes Ready.
    // Setting Started again also makes it the previous state.
    SetState(_state == ESalesChallengeState::Started ? ESalesChallengeState::Started : ESalesChallengeState::Ready);
    ShowButtonRanked();
    const bool started = _state == ESalesChallengeState::Started;
    Buttons().ShowSalesChallengeRank(started);
    if (!started) Buttons().SetSalesChallengeReddot(true);
    if (ActivePopup()) Popup()->Refresh(false);
}

// The rivals' updates and the score buff are stopped first, whatever the state. Then a started
// challenge waits for its reward to be claimed, and one never started is closed.
void SalesChallengeManager::OnTimerClosedPeriod() {
    if (!_rankInfoCtrl->My()) return;
    _rankInfoCtrl->StopGhostUpdate();
    _rankInfoCtrl->StopMySave();
    Game().Buffs().StopSalesChallengeScoreRatioBoostADObjectCheck();
    Game().Buffs().RemoveSalesChallengeScoreRatioBuff();
    switch (_state) {
        case ESalesChallengeState::Started:
        // A challenge loaded from the save as Ended comes here too, so its button and reward are
        // shown again.
        case ESalesChallengeState::Ended:
            if (const Ref<SalesChallengeView> view = Popup()) view->IsAnimationOff();
            SetState(ESalesChallengeState::Ended);
            ShowButtonRanked();
            Buttons().ShowSalesChallengeRank(true);
            Buttons().SetSalesChallengeReddot(true);
            if (ActivePopup()) Popup()->Refresh(false);
            return;
        // A challenge never started has no reward to claim, so it goes the same way as one already
        // claimed.
        case ESalesChallengeState::Ready:
        case ESalesChallengeState::RewardClaimed:
            if (CanPlayTutorial()) TutorialManager::Clear(ETutorialType::SalesChallenge);
            SetState(ESalesChallengeState::RewardClaimed);
            Buttons().CloseSalesChallengeButton();
            // The screen refuses a plain close once the challenge is over, so this one is forced.
            if (ActivePopup()) Popup()->OnClose(true);
            return;
        default: return;
    }
}

// Grants the reward of the final place, looked up by type, rank and number of entrants. Without a
// matching row or the player's own entry nothing is granted. The state is not touched, so marking
// the reward as claimed is up to the caller.
void SalesChallengeManager::ProcessRankRewardReceived() {
    const SalesChallengeRankInfoMy* my = _rankInfoCtrl->My();
    const SalesChallengeRankRewardData* row =
        SalesChallengeRankRewardData::GetData(_type, _rankInfoCtrl->Rank(), _rankInfoCtrl->TotalCnt());
    if (!row || !my) return;
    const RewardRow rewards = Rewards(*row, RewardBonus());
    RewardHelper::ProcessRewardReceived(rewards.types, rewards.values, true, true, true, 0);
    const CurrencyTotals totals = ReportTransactions(Format("sales_challenge_{0}_rank", _type), rewards);
    // After two gauge rewards the index is 3, so 2 is reported.
    AnalyticsHelper::SalesChallenge(totals.money, totals.jewel, totals.token, _gaugeRewardIndex - 1,
                                    _rankInfoCtrl->Rank(), _rankInfoCtrl->Score());
}

// Moves on to the next gauge reward and saves, so the step reached outlasts a restart. A null row
// grants nothing and leaves the index alone.
void SalesChallengeManager::ProcessGaugeRewardReceived(const SalesChallengeGaugeRewardData* row) {
    if (!row) return;
    const RewardRow rewards = Rewards(*row, RewardBonus());
    RewardHelper::ProcessRewardReceived(rewards.types, rewards.values, true, true, true, 0);
    ++_gaugeRewardIndex;
    ReportTransactions(Format("sales_challenge_{0}_gauge", _type), Rewards(*row, 1));
    SaveFile();
}

// Does nothing once the tutorial has been seen. A wait already running is stopped first, so a new
// call restarts the delay instead of adding a second loop.
void SalesChallengeManager::PlayTutorialOpenButton(float delay) {
    if (!CanPlayTutorial() || !TutorialManager::IsFirstTime(ETutorialType::SalesChallenge)) return;
    StopRoutine("CoPlayTutorialOpenButton");
    StartRoutine("CoPlayTutorialOpenButton", CoPlayTutorialOpenButton(delay));
}

Routine SalesChallengeManager::CoPlayTutorialOpenButton(float delay) {
    co_await Common::Helper::ShowEnableWait();
    co_await WaitForSeconds(delay);
    // Checked again because the answer may have changed during the waits; this is also what ends
    // the retries when the tutorial is no longer allowed.
    if (!CanPlayTutorial()) co_return;
    // With the button hidden the tutorial gives up its place in line; with it shown, a lead that
    // starts ends the loop. Otherwise another try follows after a pause.
    if (!ActiveButton())
        TutorialManager::LeaveLine(ETutorialType::SalesChallenge);
    else if (TutorialManager::StartLead(ETutorialType::SalesChallenge))
        co_return;
    co_await WaitForSeconds(TUTORIAL_RETRY_SECONDS);
    // Starts a fresh run under the same name, so PlayTutorialOpenButton can still stop it. The
    // opening delay has been spent by now, hence 0.
    StartRoutine("CoPlayTutorialOpenButton", CoPlayTutorialOpenButton(0));
}

void SalesChallengeManager::PlayTutorial(int index) {
    if (!CanPlayTutorial()) return;
    if (TutorialManager::IsFirstTime(ETutorialType::SalesChallenge))
        TutorialManager::SetIndex(ETutorialType::SalesChallenge, 1);
    TutorialManager::Play(ETutorialType::SalesChallenge, index);
}
