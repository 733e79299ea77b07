#pragma once

#include "game/game_manager.h"

// Puts rewarded-ad objects on the floor.
class AdObjectScheduler : public GameArea {
public:
    using GameArea::GameArea;

    Routine MoneyADObjectCheck(float firstDelay);
    Routine SpeedBoostADObjectCheck(float firstDelay);
    Routine UpgradeAreaADCheck();
    void CheckCallCapacityADObject();
    void CheckCallMoneyADObject(bool paidAnything, float remainingRate);
};
