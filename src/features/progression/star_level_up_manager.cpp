#include "features/progression/star_level_up_manager.h"

#include "app/app.h"
#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/progression/rolling_quest_manager.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/staff_manager.h"
#include "framework/assets/object_util.h"
#include "framework/log/debug_logger.h"
#include "game/flow/feature_buttons.h"
#include "game/flow/flow_progress.h"
#include "game/map/world_map_entry.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/trouble_manager.h"
#include "world/player/camera/follow_camera.h"

namespace {

using enum EStarLevelRewardType;
using Statics::StarLevelInfo;
using Currencies = std::vector<StarLevelInfo::CurrencyReward>;

constexpr std::string_view TRANSACTION = "Star_LevelUp_Reward";

const StarLevelInfo* FindRow(int starLevelId) { return Statics::StarLevelData::Data().Find(starLevelId); }

const StarLevelInfo* RequireRow(int starLevelId) {
    const StarLevelInfo* row = FindRow(starLevelId);
    if (!row)
        DebugLogger::LogError(Format("[StarLevelRewardManager.Reward] Failed to open view. id : {0}", starLevelId));
    return row;
}

int IndexFrom(EStarLevelRewardType first, EStarLevelRewardType type) { return ToInt(type) - ToInt(first); }

bool IsStaffDraw(EStarLevelRewardType type) { return type >= StaffDraw1 && type <= StaffDraw4; }

// Those that mean something with the kind of crew that the stage has. The real-prize event is never opened by a level.
std::vector<EStarLevelRewardType> RewardsOf(const StarLevelInfo& row) {
    const bool hires = Game().Switches().UsesHiredWorkers();
    std::vector<EStarLevelRewardType> rewards;
    for (const EStarLevelRewardType type : row.rewardTypes) {
        const bool isUniform = type == WorkerChangeInAppearance0 || type == WorkerChangeInAppearance1;
        // Draws are given only where staff are drawn; new uniforms only where workers are hired.
        const bool meaningless = IsStaffDraw(type) ? !StarLevelUpManager::DrawsStaff() : isUniform && !hires;
        if (type != None && type != RealEventUnlock && !meaningless) rewards.push_back(type);
    }
    return rewards;
}

// As the table lists them.
Currencies CurrenciesOf(const StarLevelInfo& row) {
    Currencies currencies;
    for (const auto& currency : row.currencyRewards)
        if (currency.type != ECurrencyType::Unknown) currencies.push_back(currency);
    return currencies;
}

// As they are paid at this moment.
Currencies PaymentOf(const StarLevelInfo& row) {
    Currencies payment = CurrenciesOf(row);
    for (auto& [type, value] : payment) {
        if (type != ECurrencyType::Money && type != ECurrencyType::Money_Event) continue;
        const int64_t amount = Saturate<int>(int64_t{value} * Game().CurStageData()->money_unit);
        value = Saturate<int>(amount * Game().Boosts().priceDouble * Game().Boosts().subscritionPriceDouble);
    }
    return payment;
}

// The counters show it later, and until then its jewels cannot be spent.
void CurrencyReward(const Currencies& payment) {
    constexpr auto SILENT = WalletSet::Notice::Silent;
    WalletSet& wallets = Game().Wallets();
    for (const auto& [type, value] : payment) {
        if (type == ECurrencyType::Money || type == ECurrencyType::Money_Event) {
            wallets.SetMoney(SaturatingAdd(wallets.Money(), value), SILENT);
            Game().Saves().SaveMoneyFile();
            const auto item = type == ECurrencyType::Money ? ECurrencyItemType::Money : ECurrencyItemType::Money_Event;
            AnalyticsHelper::Transaction(TRANSACTION, item, value, 0, 0, 0);
        } else if (type == ECurrencyType::Jewel) {
            wallets.SetJewel(SaturatingAdd(wallets.Jewel(), value), SILENT);
            wallets.unusableJewel = value;
            AnalyticsHelper::Transaction(TRANSACTION, ECurrencyItemType::Jewel, 0, value, 0, 0);
        } else if (type == ECurrencyType::Token) {
            wallets.SetToken(SaturatingAdd(wallets.Token(), value), SILENT);
            AnalyticsHelper::Transaction(TRANSACTION, ECurrencyItemType::Token, 0, 0, value, 0);
        }
    }
}

void ReleaseCurrencies() {
    Game().Wallets().unusableJewel = 0;
    Game().AnnounceCurrencies();
}

// The levels whose view a stage is owed, from the first to the last, which the preferences keep through a relaunch: a
// view that waited for its turn as the game quit was lost, and with it the level's show for good.
std::string OwedKey(int stageId, bool isLast) {
    return Format(isLast ? "Stage_{0}_starLevelViewOwedTo" : "Stage_{0}_starLevelViewOwedFrom", stageId);
}

int LevelOf(int starLevelId) {
    return starLevelId - StarLevelHelper::GetStarLevelId(StarLevelHelper::GetStageId(starLevelId), 0);
}

// A view taken up to `level` owes the stage no view of those levels from the relaunch on. One that only stood as the
// game quit is still owed: its money is counted as the level is gained, but its boosts, the show of whom it drew and
// its doubling come only as it is taken.
void SettleOwed(int stageId, int level) {
    if (Preferences::GetInt(OwedKey(stageId, true)) > level)
        return Preferences::SetInt(OwedKey(stageId, false), level + 1);
    Preferences::DeleteKey(OwedKey(stageId, false));
    Preferences::DeleteKey(OwedKey(stageId, true));
}

// The view of a level brings what levels of its stage up to it brought.
bool IsClaimedBy(int viewId, int starLevelId) {
    return StarLevelHelper::GetStageId(viewId) == StarLevelHelper::GetStageId(starLevelId) && starLevelId <= viewId;
}

// Adds each amount to that of its currency, as one more where it has none.
void AddUp(Currencies& sum, const Currencies& more) {
    for (const auto& currency : more) {
        const auto same = std::ranges::find(sum, currency.type, &StarLevelInfo::CurrencyReward::type);
        if (same == sum.end())
            sum.push_back(currency);
        else
            same->value = SaturatingAdd(same->value, currency.value);
    }
}

// Gives whom it drew.
std::vector<int> TakeItemReward(const StarLevelInfo& row) {
    std::vector<int> drawn;
    for (const EStarLevelRewardType type : RewardsOf(row))
        if (IsStaffDraw(type))
            std::ranges::copy(StaffManager::DrawNoPaidNoDirection(EDrawPackType(IndexFrom(StaffDraw1, type) + 1)),
                              std::back_inserter(drawn));
    return drawn;
}

void GrantBoost(EStarLevelRewardType type) {
    if (type == WorkerSpeedUp) Hud().Area<BoostPopups>().WorkerMoveSpeedBoostADReward();
    if (type == WorkerCapacityUp) Hud().Area<BoostPopups>().WorkerCapacityBoostADReward();
    if (type == FastEat) Hud().Area<BoostPopups>().FoodEatSpeedBoostADReward();
}

void UnlockFeature(EStarLevelRewardType type, bool isLoadReward) {
    Stage& stage = *Game().curStage;
    switch (type) {
        case WorkerChangeInAppearance0: return stage.ChangeWorkerSkin(1, isLoadReward);
        case WorkerChangeInAppearance1: return stage.ChangeWorkerSkin(2, isLoadReward);
        case NewStage:
            Game().CurInstanceData().isRewardNewStage = true;
            // The second restaurant can now be opened from the map, which its tutorial shows the way to.
            if (!isLoadReward && Game().StageId() == 0)
                Game().RestartRoutine("PlayWorldMapTutorial", Game().MapEntry().PlayWorldMapTutorial());
            return;
        case ShowSpecialOrder: return Singletons::phoneOrderManager()->Open(isLoadReward);
        case NewStructure0:
        case NewStructure1:
        case NewStructure2:
        case NewStructure3: return stage.OpenStructure(IndexFrom(NewStructure0, type), isLoadReward);
        case NewVehicle: return stage.OpenNewVehicle(1);
        case MapUnLock: return Game().MapEntry().OpenWorldMapButton(isLoadReward);
        case CleanBotUnlock: return Hud().Cleaning().OpenCleanerButton(!isLoadReward);
        case DisturbingCustomerUnlock: return Singletons::troubleManager()->AppearTrouble(isLoadReward);
        case EventStageUnlock: return Game().Buttons().ActiveEventStageButton(isLoadReward);
        case RollingQuestUnlock: return RollingQuestManager::Play();
        case SalesChallengeOpen:
            if (TutorialManager::IsEnableTutorial(ETutorialType::SalesChallenge))
                Hud().Events().OpenSalesChallengeButton(!isLoadReward);
            return;
        default: return;
    }
}

// Gives the district that it opens, if any.
Ref<Transform> AdjustReward(EStarLevelRewardType type, bool isLoadReward) {
    if (StarLevelHelper::IsLockArea(type)) return Game().curStage->OpenDistrict(false, IndexFrom(Region0UnLock, type));
    if (StarLevelHelper::IsLockSpecialArea(type))
        return Game().curStage->OpenDistrict(true, IndexFrom(Zone1Unlock, type));
    if (!isLoadReward) GrantBoost(type);
    UnlockFeature(type, isLoadReward);
    return {};
}

// Gives what the camera could visit.
std::vector<Ref<Transform>> TakeReward(const StarLevelInfo& row, bool isLoadReward) {
    std::vector<Ref<Transform>> sights;
    for (const EStarLevelRewardType type : RewardsOf(row)) {
        Guarded("StarLevelUpManager.TakeReward", [&] {
            const Ref<Transform> sight = AdjustReward(type, isLoadReward);
            if (sight && sight->gameObject->ActiveSelf()) sights.push_back(sight);
        });
    }
    return sights;
}

}  // namespace

bool StarLevelUpManager::DrawsStaff() {
    return Game().Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF && !Game().IsEventStage();
}

void StarLevelUpManager::Reward(int starLevelId, Callback<std::vector<int>> completeGetAction) {
    _completeGetAction = std::move(completeGetAction);
    const StarLevelInfo* row = RequireRow(starLevelId);
    if (!row) return;
    _gained.push_back(starLevelId);
    CurrencyReward(PaymentOf(*row));
    HoldMoneyOf(starLevelId);
    if (!DrawsStaff()) return;
    if (std::vector<int> drawn = TakeItemReward(*row); !drawn.empty())
        _drawn.emplace_back(starLevelId, std::move(drawn));
}

// The wallet holds the level's money from the moment it is gained, the counter only from its view's claim: a view owed
// at a relaunch held nothing, so its money was in the counter as the game started and its claim, by a press or a walk,
// showed nothing coming.
void StarLevelUpManager::HoldMoneyOf(int starLevelId) {
    const StarLevelInfo* row = FindRow(starLevelId);
    if (!row) return;
    for (const auto& [type, value] : PaymentOf(*row))
        if ((type == ECurrencyType::Money || type == ECurrencyType::Money_Event) && value > 0)
            _unclaimed.push_back({starLevelId, Game().CurMoneyIndex(), value});
}

// Only what a view that is shown or waits will claim: a level gained without one is counted at once.
int StarLevelUpManager::UnclaimedMoney(int moneyIndex) const {
    const auto claims = [](int viewId, const Unclaimed& money) { return IsClaimedBy(viewId, money.starLevelId); };
    int held = 0;
    for (const Unclaimed& money : _unclaimed) {
        const bool waits = (_shown && claims(_shownId, money)) ||
                           std::ranges::any_of(_waitFocus, [&](int viewId) { return claims(viewId, money); });
        if (money.moneyIndex == moneyIndex && waits) held = SaturatingAdd(held, money.amount);
    }
    return held;
}

void StarLevelUpManager::OpenOwed(int stageId, int reachedLevel, bool holdsItsMoney) {
    if (!Preferences::HasKey(OwedKey(stageId, true))) return;
    const int last = std::min(Preferences::GetInt(OwedKey(stageId, true)), reachedLevel);
    if (last < 1) {
        Preferences::DeleteKey(OwedKey(stageId, false));
        return Preferences::DeleteKey(OwedKey(stageId, true));
    }
    for (int level = std::max(1, Preferences::GetInt(OwedKey(stageId, false))); level <= last; ++level)
        if (const int id = StarLevelHelper::GetStarLevelId(stageId, level);
            std::ranges::find(_gained, id) == _gained.end()) {
            _gained.push_back(id);
            if (holdsItsMoney) HoldMoneyOf(id);
        }
    const int lastId = StarLevelHelper::GetStarLevelId(stageId, last);
    if (std::ranges::find(_waitFocus, lastId) == _waitFocus.end()) Open(lastId);
}

void StarLevelUpManager::LoadReward(int starLevelId) {
    if (const StarLevelInfo* row = FindRow(starLevelId)) TakeReward(*row, true);
}

void StarLevelUpManager::LoadItemReward(int starLevelId) {
    if (const StarLevelInfo* row = FindRow(starLevelId)) TakeItemReward(*row);
}

void StarLevelUpManager::ReleaseReward() {
    _unclaimed.clear();
    _gained.clear();
    _drawn.clear();
    Singletons::phoneOrderManager()->Close();
    Hud().Cleaning().CloseCleanerButton();
    Game().curStage->CloseNewVehicle();
    Singletons::troubleManager()->DisAppearTrouble();
}

void StarLevelUpManager::Open(int starLevelId) {
    const int stageId = StarLevelHelper::GetStageId(starLevelId), level = LevelOf(starLevelId);
    if (!Preferences::HasKey(OwedKey(stageId, false))) {
        int first = level;
        for (const int id : _gained)
            if (IsClaimedBy(starLevelId, id)) first = std::min(first, id - StarLevelHelper::GetStarLevelId(stageId, 0));
        Preferences::SetInt(OwedKey(stageId, false), first);
    }
    Preferences::SetInt(OwedKey(stageId, true), std::max(level, Preferences::GetInt(OwedKey(stageId, true))));
    _waitFocus.push_back(starLevelId);
    if (_waitFocus.size() == 1) App::Coroutine(WaitFocus());
}

// An open view shuts the camera's gate, so the views come one after another; each comes by itself, so with play
// before it. The first jewels' guide goes first: a view hands out the jewels that wait for it, and the guide would
// come after it to give what is spendable already.
Routine StarLevelUpManager::WaitFocus() {
    const auto isTurn = [] {
        return !Game().isLoading && GameCamera().EnableFocus() && !Hud().Popups().IsWaiting(EPopupView::JEWEL_GUIDE) &&
               PlayerAttention::MayOpenByItself();
    };
    while (!_waitFocus.empty()) {
        co_await WaitUntil(isTurn);
        int starLevelId = _waitFocus.front();
        _waitFocus.pop_front();
        while (!_waitFocus.empty() &&
               StarLevelHelper::GetStageId(_waitFocus.front()) == StarLevelHelper::GetStageId(starLevelId)) {
            starLevelId = std::max(starLevelId, _waitFocus.front());
            _waitFocus.pop_front();
        }
        Guarded("StarLevelUpManager.WaitFocus", [&] { Show(starLevelId); });
        if (IsOpenView())
            App::Coroutine(
                PlayerAttention::AnswerAWalkThrough([this] { return IsOpenView(); }, [this] { AnswerTheWalk(); }));
    }
}

// A walk through the view claims it as its claim button does, the doubling only where that button doubles for free, as
// on the very first level, and the camera stays with the walk. Put aside to come back at the player's next pause, it
// held its money out of the counter all the while: a level's +30 on the first restaurant was neither seen nor
// spendable for two minutes, and the player read it as a reward lost.
void StarLevelUpManager::AnswerTheWalk() { Claim(_view->ItsClaim(), false); }

void StarLevelUpManager::Show(int starLevelId) {
    Game().Wallets().unusableJewel = 0;
    // The view of a stage that has been left would hand its rewards to this one.
    if (StarLevelHelper::GetStageId(starLevelId) != Game().StageId()) return;
    if (!_view) CreateView();
    const StarLevelInfo* row = RequireRow(starLevelId);
    if (!_view || !row) return;

    // The levels gained since the last view, this one last; one opened without being gained brings only itself.
    std::vector<int> ids;
    std::ranges::copy_if(_gained, std::back_inserter(ids), [&](int id) { return IsClaimedBy(starLevelId, id); });
    std::ranges::sort(ids);
    if (ids.empty() || ids.back() != starLevelId) ids.push_back(starLevelId);
    _shownRows.clear();
    std::vector<EStarLevelRewardType> rewards;
    Currencies currencies;
    for (const int id : ids) {
        const StarLevelInfo* level = FindRow(id);
        if (!level) continue;
        _shownRows.push_back(*level);
        AddUp(currencies, CurrenciesOf(*level));
    }
    // The newest level's first, for those that the view has room for.
    for (auto level = _shownRows.rbegin(); level != _shownRows.rend(); ++level)
        std::ranges::copy(RewardsOf(*level), std::back_inserter(rewards));
    PlayerAttention::OpensByItself(Format("level {0}'s view", row->level + 1));
    _view->Open(row->level, rewards, currencies, _shownRows.front().level);
    _shown = *row;
    _shownId = starLevelId;
    Hud().jewelBox->SetActive(true);
    Hud().tokenBox->SetActive(true);
    // The level's jewels are spendable from now on, so the counter shows them: its doubling for jewels, lit with 2 held
    // and 2 won, took 3 while the counter read 2.
    Game().JewelChange.Raise();
}

void StarLevelUpManager::CreateView() {
    _view = ObjectUtil::LoadAndInstantiate<StarLevelUpView>(Template(StarLevelUpView::PATH));
    if (!_view) return DebugLogger::LogError("[StarLevelRewardManager.CreateView] Failed to create popupView.");
    Hud().occlusionChecker->RegisterCanvas(_view->GetComponent<Canvas>());
    _view->Init({this, &StarLevelUpManager::OnChoice});
    DontDestroyOnLoad(_view->gameObject);
}

void StarLevelUpManager::OnChoice(StarLevelUpView::Choice choice) { Claim(choice, true); }

void StarLevelUpManager::Claim(StarLevelUpView::Choice choice, bool showsWhatItGave) {
    using enum StarLevelUpView::Choice;
    // The amounts are those of the press, whatever has happened by the end of an ad.
    Currencies payment;
    for (const StarLevelInfo& row : _shownRows) AddUp(payment, PaymentOf(row));
    const Callback<> payAgain(Game(), [payment] {
        CurrencyReward(payment);
        ReleaseCurrencies();
    });
    if (choice == DoubleForAd) RewardedAd::Watch(RewardedPlacement::starlv_x2, payAgain, {.leadsToOffer = false});
    if (choice == DoubleForFree || choice == DoubleForJewels) payAgain();
    if (choice == DoubleForJewels)
        AnalyticsHelper::Transaction(TRANSACTION, ECurrencyItemType::Jewel, 0, 0, 0, WalletSet::AD_JEWEL_USE_VALUE);
    Close(choice != Decline, showsWhatItGave);
}

void StarLevelUpManager::Close(bool isDouble, bool showsWhatItGave) {
    _shown.reset();
    const std::vector<StarLevelInfo> rows = std::exchange(_shownRows, {});
    // The claim shows the money of its level, and of those gained before it that had no view of their own.
    const int shownId = std::exchange(_shownId, 0);
    const auto isClaimed = [shownId](int starLevelId) { return IsClaimedBy(shownId, starLevelId); };
    const auto isSettled = [&](int starLevelId) {
        return isClaimed(starLevelId) ||
               StarLevelHelper::GetStageId(starLevelId) != StarLevelHelper::GetStageId(shownId);
    };
    std::erase_if(_unclaimed, [&](const Unclaimed& money) { return isSettled(money.starLevelId); });
    std::erase_if(_gained, isSettled);
    if (!rows.empty()) SettleOwed(StarLevelHelper::GetStageId(shownId), rows.back().level);
    _view->Close(isDouble);
    ReleaseCurrencies();

    const bool hadNewStage = Game().CurInstanceData().isRewardNewStage;
    std::vector<Ref<Transform>> sights;
    for (const StarLevelInfo& row : rows) std::ranges::copy(TakeReward(row, false), std::back_inserter(sights));
    if (showsWhatItGave) GameCamera().Focus(sights);
    // The show is of whom this level drew, not of whatever was drawn last: another level's draw, or one of the
    // player's own, may have come since it was gained.
    std::vector<int> drawn;
    for (const auto& [starLevelId, staff] : _drawn)
        if (isClaimed(starLevelId)) std::ranges::copy(staff, std::back_inserter(drawn));
    std::erase_if(_drawn, [&](const auto& level) { return isSettled(level.first); });
    std::ranges::sort(drawn);
    _completeGetAction(std::move(drawn));
    if (!hadNewStage && Game().CurInstanceData().isRewardNewStage) Game().MapEntry().ShowButtonNewPin();
    Game().Flow().StageProgressCheck();
}
