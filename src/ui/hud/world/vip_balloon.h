#pragma once

#include "engine/engine.h"

enum class VipType : int;

// Greets the first VIP of each kind that a player ever sees.
class VipBalloon : public Component {
public:
    void Init(VipType type);

private:
    Routine HideLater();
};
