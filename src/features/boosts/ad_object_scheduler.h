#pragma once

#include "game/game_manager.h"

enum class ADObject { Money, MoveSpeed, Capacity };

// Puts rewarded-ad objects on the floor.
class AdObjectScheduler : public GameArea {
public:
    using GameArea::GameArea;

    Routine MoneyADObjectCheck(float firstDelay);
    Routine SpeedBoostADObjectCheck(float firstDelay);
    Routine UpgradeAreaADCheck();
    // Starts the routine "ADObjectCheckADType", which offers an object of this kind at once.
    void StartADObjectCheck(ADObject type);
    void CheckCallCapacityADObject();
    void CheckCallMoneyADObject(bool paidAnything, float remainingRate);
};
