#pragma once

#include "engine/core/enum.h"
#include "engine/engine.h"

NAMED_ENUM(VipType, Customer, Car);

// Greets the first VIP of each kind that a player ever sees.
class VipBalloon : public Component {
public:
    void Init(VipType type);

private:
    static constexpr float SHOW_SECONDS = 5;
};
