// Questions about the ground of all enabled surfaces, in world space.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_area.h"

// `Partial` ends as near to its target as one can get; `Invalid` does not start on any ground.
enum class NavMeshPathStatus { Complete, Partial, Invalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners;
};

namespace NavMesh {

// The nearest walkable point within the distance.
std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance, NavAreaMask areas = ALL_NAV_AREAS);
// The nearest point on the rim of the walkable ground, at any distance. It is never in a sealed-off corner or on the
// far side of a wall, so a walker can safely be put there.
std::optional<Vec3> FindClosestEdge(const Vec3& point, NavAreaMask areas = ALL_NAV_AREAS);
// Complete when the walk reaches the walkable point nearest to the target, which must be within a step of it.
NavMeshPath CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas = ALL_NAV_AREAS);
// The same into `path`, whose storage is kept from one call to the next.
void CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path, NavAreaMask areas = ALL_NAV_AREAS);

}  // namespace NavMesh
