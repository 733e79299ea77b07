#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "statics/shop/time_reward_tables.h"

// The step of the daily chain of free rewards that is due now: how long it waits, since when, and whether it was
// claimed. Kept in the preferences.
class TimeRerwardInfo {
public:
    NAMED_ENUM(EType, None, Money, Jewel);

    int OrderIndex = -1;
    int Cooltime = INT32_MAX;
    bool ReceivedReward = false;
    DateTime CooldownBegin = DateTime::Now();

    static bool HasAnyRewardInfoCache();

    EType CurrentRewardType() const { return _currentRewardType; }
    bool IsOnCoolDown() const { return DateTime::Now() <= CooldownBegin.AddSeconds(Cooltime); }
    DateTime CooldownEnd() const { return CooldownBegin.AddSeconds(Cooltime); }

    void InitWithData(int orderIndex, const Statics::TimeRewardData::TimeReward& data);
    void InitWithCache();
    void StartCoolDown();
    void SaveCache() const;

    // Each answers whether the step was granted.
    void TryGetReward(Callback<bool> done);
    void TryGetRewardByTicket(Callback<bool> done);
    void TryGetRewardWithAds(Callback<bool> done);

    void AddGameMoney(int amount) const;
    void AddJewel(int amount) const;
    void AddToken(int amount) const;
    // The first one set is kept.
    void SetOnGetRewardEvent(Callback<> action);

private:
    void Grant();

    EType _currentRewardType = EType::None;
    Callback<> _onGetReward;
};
