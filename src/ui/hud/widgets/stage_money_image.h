#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/transform.h"
#include "framework/gameplay/sprite_helper.h"

// An image of the money of the stage played, such as a pack's cash. It catches up each time it shows.
class StageMoneyImage : public Component {
public:
    EMoneyType type = EMoneyType::Basic;
    // The size of a pile, from 0 to 2.
    int kind = 0;
    // With an arrow up, for a rise in prices.
    bool isRise = false;

    void OnEnable() override;
};

// A figure of an amount of the money of the stage played, on its text, in that money's colour: as it is drawn, for the
// first wallet's. It catches up each time it shows.
class StageMoneyFigure : public Component {
public:
    void OnEnable() override;

private:
    std::optional<Color> _firstWallets;
};
