#pragma once

#include <map>

#include "engine/core/date_time.h"
#include "game/game_manager.h"

// What the main stages earn while they are not played. Income comes in whole units of time since a stage's connect
// time, and collects in a stored reward up to a cap. All amounts saturate.
class OfflineIncome : public GameArea {
public:
    // Seconds in a unit, and units in a minute.
    static constexpr float OFFLINE_REWARD_UNIT = 10;
    static constexpr int OFFLINE_REWARD_MAX_UNIT = 6;
    // The shortest loss of the focus that pays, and the longest absence that a stage banks. The popup waits until the
    // current stage has stored at least the income of the shortest, so that it never welcomes the player back for a
    // coin or two after a quick relaunch or a stage left a moment ago: what is less waits in store for the next one.
    static constexpr int OfflineMinMinutes = 5, OfflineMaxMinutes = 360;

    using GameArea::GameArea;

    // The income of one unit, at least 1.
    int GetOfflineRewardPlus(int stageId) const;
    int GetMaxReward(int stageId) const;
    // The least stored reward that the popup offers.
    int GetMinPopupReward(int stageId) const;
    // Stored rewards by stage id. They leave out the purchased multiplier, which WithMultiplier applies.
    const std::map<int, int>& StageOfflineReward() const { return _stageOfflineReward; }
    int Stored(int stageId) const;
    int CurStageOfflineReward() const { return Stored(_game.StageId()); }
    int WithMultiplier(int amount) const;

    // Whether the stage has ever been connected.
    bool IsEarning(int stageId) const;
    // The part of the running unit that has passed, in seconds.
    float SecondsIntoUnit(int stageId) const;
    void SetConnectTime(int stageId, DateTime time);

    // Stores the whole units that have passed; the rest carries over. False for a stage that is not earning.
    bool StageOfflineRewardRefresh(int stageId);
    // The same for every main stage but the current one.
    void StageOfflineRewardInit();
    // Does that every unit, except while the world map counts for itself.
    Routine CheckOfflineReward();
    // After a stage's income has changed.
    void LastConnectTimeSetting(int stageId);
    void ForgetStageReward(int stageId);

    // Stores the current stage's absence before a save can stamp it away.
    void BankAbsence();
    // On regaining the focus: offers the income of a long enough absence.
    void CheckAbsence();
    // Opens the popup when the current stage has stored enough.
    void OfflineRewardCheck();
    // The same, once the screen is quiet.
    Routine OfflineRewardPopupWait();

    // These pay a stage's stored reward into its wallet.
    void GetStageOfflineReward(int stageId, int rate);
    void GetCurStageOfflineReward(int rate) { GetStageOfflineReward(_game.StageId(), rate); }
    void GetStageOfflineRewardDouble(int stageId) { GetStageOfflineReward(stageId, 2); }
    void GetStageOfflineRewardAll(int rate);

private:
    // Null for all but main stages.
    InstanceSaveData* RecordOf(int stageId) const;
    double SecondsAway(int stageId) const;
    int TakeWholeSeconds(int stageId);
    void Accrue(int stageId, int wholeSeconds);
    void Store(int stageId, int reward);

    std::map<int, int> _stageOfflineReward;
};
