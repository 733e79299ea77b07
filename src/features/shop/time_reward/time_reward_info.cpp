/*
 * Holds one step of the reward chain, pays it out and saves it in the preferences. A step is set
 * by InitWithData followed by StartCoolDown, or read back by InitWithCache. The three TryGet
 * functions differ in what they ask for first, but each pays through Grant, which adds the reward,
 * calls the listener and saves. Moving to the next step is left to the caller's callback.
 */
#include "features/shop/time_reward/time_reward_info.h"

#include "engine/io/preferences.h"
#include "features/shop/time_reward/time_reward_helper.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/ui_manager.h"

namespace {

// Saved progress is found under these names; a renamed key would read as its default.
constexpr const char* ORDER_INDEX_KEY = "kz_tri_oi";
constexpr const char* COOLTIME_KEY = "kz_tri_ct";
constexpr const char* RECEIVED_KEY = "kz_tri_rg";
constexpr const char* COOLDOWN_BEGIN_KEY = "kz_tri_cdb";
constexpr const char* REWARD_TYPE_KEY = "kz_tri_rt";
constexpr const char* HAS_CACHE_KEY = "kz_tri_hri";

std::string TransactionName(int orderIndex) { return Format("TimeDeal_{0}", orderIndex); }

}  // namespace

bool TimeRerwardInfo::HasAnyRewardInfoCache() {
    // As it was when the chain was first asked about in this run.
    struct Cache {
        bool has = Preferences::HasKey(HAS_CACHE_KEY);
    };
    // Asked once a run, so the key that SaveCache writes later doesn't change the answer.
    return PerRun<Cache>().has;
}

// Neither saves nor clears ReceivedReward; StartCoolDown does both.
void TimeRerwardInfo::InitWithData(int orderIndex, const Statics::TimeRewardData::TimeReward& data) {
    Cooltime = data.delay;
    _currentRewardType = EType(data.type);
    OrderIndex = orderIndex;
    CooldownBegin = DateTime::Now();
}

void TimeRerwardInfo::InitWithCache() {
    if (!HasAnyRewardInfoCache()) return;
    OrderIndex = Preferences::GetInt(ORDER_INDEX_KEY, 0);
    // A missing wait reads as the longest one, so it can't pass for a step that is free at once.
    Cooltime = Preferences::GetInt(COOLTIME_KEY, INT32_MAX);
    ReceivedReward = Preferences::GetInt(RECEIVED_KEY) == 1;
    _currentRewardType = EType(Preferences::GetInt(REWARD_TYPE_KEY));
    if (const auto begin = DateTime::Parse(Preferences::GetString(COOLDOWN_BEGIN_KEY))) {
        CooldownBegin = *begin;
    } else {
        // A start time that can't be read becomes now, and is saved so that the next run doesn't
        // begin the wait again.
        CooldownBegin = DateTime::Now();
        SaveCache();
    }
}

void TimeRerwardInfo::StartCoolDown() {
    CooldownBegin = DateTime::Now();
    ReceivedReward = false;
    SaveCache();
}

void TimeRerwardInfo::SaveCache() const {
    Preferences::SetInt(ORDER_INDEX_KEY, OrderIndex);
    Preferences::SetInt(COOLTIME_KEY, Cooltime);
    Preferences::SetInt(RECEIVED_KEY, ReceivedReward ? 1 : 0);
    Preferences::SetString(COOLDOWN_BEGIN_KEY, CooldownBegin.ToString());
    Preferences::SetInt(REWARD_TYPE_KEY, ToInt(_currentRewardType));
    Preferences::SetInt(HAS_CACHE_KEY, 1);
    Preferences::Save();
}

void TimeRerwardInfo::Grant() {
    // Amounts are kept by an order that counts from 1, so index 0 asks for order 1.
    const int amount = TimeRewardHelper::GetAmount(OrderIndex + 1);
    if (_currentRewardType == EType::Jewel) AddJewel(amount);
    if (_currentRewardType == EType::Money) AddGameMoney(amount);
    _onGetReward();
    // Saved as true until the next step's StartCoolDown clears it. After the last step it stays,
    // and TimeRewardHelper's Init takes that as done for today.
    ReceivedReward = true;
    SaveCache();
}

void TimeRerwardInfo::TryGetReward(Callback<bool> done) {
    const bool granted = !IsOnCoolDown();
    if (granted) Grant();
    done(granted);
}

// Pays without looking at the wait and takes no jewels; that is the caller's part.
void TimeRerwardInfo::TryGetRewardByTicket(Callback<bool> done) {
    Grant();
    done(true);
}

void TimeRerwardInfo::TryGetRewardWithAds(Callback<bool> done) {
    const bool started =
        RewardedAd::Watch(RewardedPlacement::time_reward, {&Hud(), [this] { Grant(); }}, {.done = done});
    // If no ad starts, the caller still gets its answer, from here.
    if (!started) done(false);
}

void TimeRerwardInfo::AddGameMoney(int amount) const {
    Game().Wallets().AddMainMoneyWithSave(amount);
    AnalyticsHelper::Transaction(TransactionName(OrderIndex), ECurrencyItemType::Money, amount, 0, 0, 0);
}

void TimeRerwardInfo::AddJewel(int amount) const {
    Hud().jewelBox->SetActive(true);
    Game().Wallets().AddJewel(amount);
    AnalyticsHelper::Transaction(TransactionName(OrderIndex), ECurrencyItemType::Jewel, 0, amount, 0, 0);
}

void TimeRerwardInfo::AddToken(int amount) const {
    Hud().jewelBox->SetActive(true);
    Hud().tokenBox->SetActive(true);
    Game().Wallets().AddToken(amount);
    AnalyticsHelper::Transaction(TransactionName(OrderIndex), ECurrencyItemType::Token, 0, 0, amount, 0);
}

void TimeRerwardInfo::SetOnGetRewardEvent(Callback<> action) {
    // The first listener stays; later ones are ignored.
    if (!_onGetReward) _onGetReward = std::move(action);
}
