/*
 * Tests points and segments against a turned rectangle or a disc by first moving them into the
 * shape's own axes, where its centre is the origin and half sizes can be compared directly.
 */
#include "engine/navigation/footprint.h"

#include <algorithm>

namespace {

// Keeps lengths only while `right` has length 1. With `right` (0, 1), a point 2 along y from the
// centre becomes (2, 0).
Vec2 ToLocal(const Footprint& footprint, Vec2 point) {
    const Vec2 away = point - footprint.center;
    return {glm::dot(away, footprint.right), away.y * footprint.right.x - away.x * footprint.right.y};
}

}  // namespace

bool Footprint::Contains(Vec2 point) const {
    const Vec2 local = ToLocal(*this, point);
    if (round) return glm::dot(local, local) <= halfSize.x * halfSize.x;
    return std::abs(local.x) <= halfSize.x && std::abs(local.y) <= halfSize.y;
}

bool Footprint::Crosses(Vec2 from, Vec2 to) const {
    // Equal ends would make the disc's division below 0 / 0.
    if (from == to) return Contains(from);
    const Vec2 start = ToLocal(*this, from);
    const Vec2 step = ToLocal(*this, to) - start;
    if (round) return Contains(glm::mix(from, to, std::clamp(-glm::dot(start, step) / glm::dot(step, step), 0.f, 1.f)));

    // A segment misses a rectangle only if one of its axes, or the segment's normal, separates the two.
    const Vec2 half = step * 0.5f;
    const Vec2 middle = start + half;
    return std::abs(middle.x) <= halfSize.x + std::abs(half.x) && std::abs(middle.y) <= halfSize.y + std::abs(half.y) &&
           std::abs(middle.x * half.y - middle.y * half.x) <=
               halfSize.x * std::abs(half.y) + halfSize.y * std::abs(half.x);
}

Footprint Footprint::Grown(float margin) const {
    return {center, halfSize + margin, right, round, hasSides, workedFrom};
}

// Half sizes 2 and 1 turned by 45 degrees reach 0.707 * (2 + 1), about 2.12, along both axes.
Vec2 Footprint::Reach() const {
    if (round) return Vec2(halfSize.x);
    const Vec2 axis = glm::abs(right);
    return {axis.x * halfSize.x + axis.y * halfSize.y, axis.y * halfSize.x + axis.x * halfSize.y};
}
