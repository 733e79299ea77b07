#pragma once

#include "engine/core/math.h"

// What of the screen the HUD keeps for itself, which the things in the world that must be seen stay clear of.
namespace HudClearance {

// The interface is laid out for this size and scaled to fit the screen.
inline constexpr Vec2 LAYOUT_SIZE{720, 1280};
// In its units: round the edges, and at the top, where the star bar and the counters are.
inline constexpr float EDGE_MARGIN = 24, TOP_MARGIN = 124;

// Pixels for each unit of the layout.
inline float Scale(Vec2 screen) { return glm::min(screen.x / LAYOUT_SIZE.x, screen.y / LAYOUT_SIZE.y); }

// The height on screen, in pixels from the bottom, above which the top bar may cover the world.
inline float TopBarLine(Vec2 screen) { return screen.y - TOP_MARGIN * Scale(screen); }

}  // namespace HudClearance
