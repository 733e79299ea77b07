#pragma once

#include "game/game_manager.h"

// The buffs that run by the calendar and survive a restart.
class TimedBuffs : public GameArea {
public:
    using GameArea::GameArea;

    Routine NoAdsBuffCheck();
    Routine SegwayBuffCheck();
    Routine CoCheckSalesChallengeScoreRatio();
    void OpenSegwayPopup();
};
