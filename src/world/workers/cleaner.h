#pragma once

#include "engine/scene/transform.h"

// The robot that clears tables while it has charge.
class Cleaner : public Component {
public:
    // Takes up the current speed and restarts its pad's gauge.
    void Charge();
};
