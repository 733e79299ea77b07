#pragma once

#include <optional>

#include "engine/core/math.h"

// A box with a rounded skin, in world space. A sphere is one with no extent, a capsule one with a single extent.
struct Solid {
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 extents{0};
    float radius = 0;

    Bounds WorldBounds() const;
    bool Touches(const Solid& other) const;
    // How far along a ray of unit direction it is entered. A ray that starts inside does not hit.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;
};
