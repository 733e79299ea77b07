#pragma once

#include "game/game_manager.h"

// What the stages earn while the player is away.
class OfflineIncome : public GameArea {
public:
    using GameArea::GameArea;

    void StageOfflineRewardInit();
    // On regaining the focus: offers the income of a long enough absence.
    void CheckAbsence();
    Routine OfflineRewardPopupWait();
    Routine CheckOfflineReward();
    void OfflineRewardCheck();
    void ForgetStageReward(int stageId);
    // These pay a stage's stored income into its wallet.
    void GetCurStageOfflineReward(int rate);
    void GetStageOfflineRewardDouble(int stageId);
};
