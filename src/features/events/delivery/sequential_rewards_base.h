#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/io/json_fwd.h"
#include "features/events/reward_item.h"

// How a screen shows one step of a reward track: before, at or after the player's place on it.
NAMED_ENUM(ERewardStatus, Idle, Rewardable, Rewarded);

// A reward track that a player claims one step at a time, season after season. It keeps its place, its season and an
// optional end time in a file of its own, and saves every change at once. A subclass says how many seasons there are,
// which rewards a season holds and what more it saves; its constructor ends with Begin(), which loads the file and the
// first table, so that the loaded values land in fields that are already built.
class SequentialRewardsBase {
public:
    // An end time equal to this means that the track has none.
    static constexpr DateTime DEFAULT_ENDTIME = DateTime::MinValue();

    explicit SequentialRewardsBase(std::string_view groupKey);
    virtual ~SequentialRewardsBase() = default;
    SequentialRewardsBase(const SequentialRewardsBase&) = delete;
    SequentialRewardsBase& operator=(const SequentialRewardsBase&) = delete;

    virtual int SeasonCount() const = 0;

    int Season() const { return _season; }
    int Current() const { return _currIdx; }
    int Next() const { return _currIdx + 1; }
    static constexpr int First() { return 0; }
    // Fixed when the track is made, whatever the later seasons hold.
    int Last() const { return _lastIdx; }
    bool HasEndTime() const { return _endTime != DEFAULT_ENDTIME; }
    DateTime EndTime() const { return _endTime; }
    int RewardCount() const { return static_cast<int>(Rewards.size()); }
    bool IsRewardable() const { return _currIdx < RewardCount(); }
    // Only while IsRewardable.
    const IRewardItem& CurrReward() const { return *Rewards.at(_currIdx); }
    // Null after the last reward.
    const IRewardItem* NextReward() const { return Next() < RewardCount() ? Rewards[Next()] : nullptr; }
    const std::vector<const IRewardItem*>& GetRewards() const { return Rewards; }

    void Reset() { Reset(DEFAULT_ENDTIME); }
    virtual void Reset(DateTime endTime);
    virtual void NextStep();
    virtual void NextSeason();
    void SaveData() const;

protected:
    void Begin();
    void LoadData();
    virtual void OnLoadData(const Json& node) = 0;
    virtual void LoadRewardTable() = 0;
    virtual void OnSaveData(Json& node) const = 0;
    // A key of this track's file: the prefix, the group and the name.
    std::string Key(std::string_view name) const;

    std::vector<const IRewardItem*> Rewards;
    int _season = 1;
    int _currIdx = 0;
    DateTime _endTime = DEFAULT_ENDTIME;

private:
    std::string _groupKey, _fileName;
    int _lastIdx = -1;
};
