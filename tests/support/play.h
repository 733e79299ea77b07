#pragma once

#include <gtest/gtest.h>

#include <array>

#include "support/game_driver.h"

// The fixture of tests that play the whole game.
class Play : public testing::Test {
protected:
    GameDriver game;

    // Until the camera has stayed with the player for a while. Buttons that want its focus open nothing while it flies
    // to the next goal, as it does after a popup closes.
    void AwaitCalm();
};

// Three phone shapes: 9:16, 3:4 and a tall narrow one.
inline constexpr std::array PHONE_SHAPES{glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(411, 960)};

// Where an object of the interface lies on the screen, in pixels.
Rect OnScreen(const Ref<GameObject>& object);
