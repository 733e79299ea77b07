#pragma once

#include <gtest/gtest.h>

#include "support/game_driver.h"

// The fixture of tests that play the whole game.
class Play : public testing::Test {
protected:
    GameDriver game;

    // Until the camera has stayed with the player for a while. Buttons that want its focus open nothing while it flies
    // to the next goal, as it does after a popup closes.
    void AwaitCalm();
};
