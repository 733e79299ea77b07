#pragma once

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
