#pragma once

#include "content/stages/stage_file.h"

// A straight stretch of a wall's line, along x or z.
struct WallStretch {
    Vec2 from{0}, to{0};

    Vec2 Middle() const { return (from + to) / 2.0f; }
    float Length() const { return glm::distance(from, to); }
    float Yaw() const { return from.y == to.y ? 0 : 90; }
};

// One straight piece of wall.
struct WallRun : WallStretch {
    enum class Look { Low, Windows, Fence };

    Look look = Look::Low;
    // It stands once this plot is open, and until that one is.
    int plot = 0;
    std::optional<int> untilPlot;
};

// The walls round the rooms and the file's own, less the gaps. Those that the camera looks at from inside have windows.
std::vector<WallRun> PlanWalls(const StageFile& file, float cameraYaw);
// The stretches that the gaps open in the walls that stand for good: the doorways that walkers are led through.
std::vector<WallStretch> PlanDoorways(const StageFile& file);
