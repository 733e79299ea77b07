#pragma once

#include "content/stages/stage_file.h"

// One straight piece of wall, along x or z.
struct WallRun {
    enum class Look { Low, Windows, Fence };

    Vec2 from{0}, to{0};
    Look look = Look::Low;
    // It stands once this plot is open, and until that one is.
    int plot = 0;
    std::optional<int> untilPlot;

    Vec2 Middle() const { return (from + to) / 2.0f; }
    float Length() const { return glm::distance(from, to); }
    float Yaw() const { return from.y == to.y ? 0 : 90; }
};

// The walls round the rooms and the file's own, less the gaps. Those that the camera looks at from inside have windows.
std::vector<WallRun> PlanWalls(const StageFile& file, float cameraYaw);
