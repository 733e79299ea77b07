#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

// The light on every lit surface: one warm sun, and a cool ambient that is brighter from above than from below.
struct Lighting {
    Color sun{0.27f, 0.23f, 0.14f, 1};
    Color sky{0.80f, 0.81f, 0.88f, 1};
    Color ground{0.77f, 0.72f, 0.76f, 1};
};

// A sun that shines along its object's forward axis. A camera is lit by the one enabled last among those that share a
// layer with it; with none, by the default lighting from over its shoulder.
class Light : public Component {
public:
    Lighting lighting;
    uint32_t cullingMask = ~0u;

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot _slot;
};
