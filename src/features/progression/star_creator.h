#pragma once

#include "engine/core/math.h"

// Flies stars from the world to the star bar.
class StarCreator {
public:
    float StartMoveTime() const { return MOVE_SECONDS; }
    // From a place in the world to a point of the screen.
    void Create(int count, Vec3 position, Vec3 targetPosition);

private:
    static constexpr float MOVE_SECONDS = 0.8f;
};
