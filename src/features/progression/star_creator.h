#pragma once

#include "engine/core/math.h"

// Flies stars from the world to the star bar.
class StarCreator {
public:
    float StartMoveTime() const { return 0.8f; }
    void Create(int count, Vec3 position, Vec3 targetPosition);
};
