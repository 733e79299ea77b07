#pragma once

#include <gtest/gtest.h>

#include "support/game_driver.h"

// The fixture of tests that play the whole game.
class Play : public testing::Test {
protected:
    GameDriver game;
};
