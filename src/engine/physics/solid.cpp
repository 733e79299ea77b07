/*
 * Tests rounded boxes against each other and against rays. Both tests reduce a solid to its core,
 * the box without the skin: NearestInCore finds the core point closest to a given one, and the
 * radius is taken off the distance afterwards. Touches and Intersect then close in step by step,
 * with MAX_STEPS as the limit.
 */
#include "engine/physics/solid.h"

namespace {

constexpr float TOLERANCE = 1e-3f;
constexpr int MAX_STEPS = 64;

Vec3 NearestInCore(const Solid& solid, const Vec3& point) {
    // A vector times the matrix gives its coordinates along the axes, which holds as an inverse
    // only while the axes are orthonormal.
    return solid.center + solid.axes * glm::clamp((point - solid.center) * solid.axes, -solid.extents, solid.extents);
}

// The stretch of the ray, as (entry, exit), that lies in the box around the solid.
Vec2 Passage(const Solid& solid, const Ray& ray, float maxDistance) {
    const Vec3 origin = (ray.origin - solid.center) * solid.axes;
    const Vec3 direction = ray.direction * solid.axes;
    const Vec3 reach = solid.extents + solid.radius;
    Vec2 passage(0, maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // An entry after the exit is an empty stretch, so the caller's loop never starts.
            // Dividing by zero here could give NaN for an origin on a face.
            if (std::abs(origin[axis]) > reach[axis]) return {1, 0};
            continue;
        }
        const float a = (-reach[axis] - origin[axis]) / direction[axis];
        const float b = (reach[axis] - origin[axis]) / direction[axis];
        passage = {std::max(passage.x, std::min(a, b)), std::min(passage.y, std::max(a, b))};
    }
    return passage;
}

}  // namespace

Bounds Solid::WorldBounds() const {
    const Vec3 reach =
        glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius;
    return {center - reach, center + reach};
}

// Stepping back and forth between two convex cores converges on their nearest points.
bool Solid::Touches(const Solid& other) const {
    Vec3 mine = center;
    float gap = std::numeric_limits<float>::max();
    for (int step = 0; step < MAX_STEPS; ++step) {
        const Vec3 theirs = NearestInCore(other, mine);
        mine = NearestInCore(*this, theirs);
        const float before = std::exchange(gap, glm::distance(mine, theirs));
        if (gap <= radius + other.radius + TOLERANCE) return true;
        // The gap can only shrink, so a gain this small means the cores stay apart.
        if (before - gap < TOLERANCE * TOLERANCE) break;
    }
    return false;
}

std::optional<float> Solid::Intersect(const Ray& ray, float maxDistance) const {
    const Vec2 passage = Passage(*this, ray, maxDistance);
    float distance = passage.x;
    for (int step = 0; step < MAX_STEPS && distance <= passage.y; ++step) {
        const Vec3 point = ray.At(distance);
        const float gap = glm::distance(point, NearestInCore(*this, point)) - radius;
        if (gap < TOLERANCE) return distance > 0 ? std::optional(distance) : std::nullopt;
        // Nothing of the solid is nearer than the gap, so a step this long along a unit direction
        // cannot jump through it.
        distance += gap;
    }
    return std::nullopt;
}
