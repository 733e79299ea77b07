#pragma once

#include "game/game_manager.h"

// What the player has bought, and its restoring at launch.
class Entitlements : public GameArea {
public:
    using GameArea::GameArea;

    // Popups wait for it.
    bool isEndRestore = true;
};
