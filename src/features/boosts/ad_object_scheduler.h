#pragma once

#include "game/game_manager.h"

// Decides when rewarded-ad objects appear in the world.
class AdObjectScheduler : public GameArea {
public:
    using GameArea::GameArea;

    // For a player whose hands are full while a machine still has food.
    void CheckCallCapacityADObject();
};
