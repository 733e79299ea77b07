/*
 * Passes floors, blockers and doorways to the ground as flat (x, z) shapes in the surface's own
 * space, with floor and blocker sizes halved. While enabled, the surface is registered with the
 * navigation world.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/navigation/navigation_world.h"

void NavMeshSurface::AddFloor(const Rect& floor, NavArea area) {
    _ground.AddFloor({{floor.Center(), floor.Size() / 2.f}, area});
}

void NavMeshSurface::AddBlocker(const Vec3& center, const Vec3& size, float yaw, bool round) {
    const Vec3 right = Euler(0, yaw, 0) * Vec::RIGHT;
    // A round blocker takes the larger side as its diameter: a size of 2 by 3 gives a radius of
    // 1.5.
    const Vec2 half = round ? Vec2(std::max(size.x, size.z) / 2) : Vec2(size.x, size.z) / 2.f;
    _ground.AddBlocker({{center.x, center.z}, half, {right.x, right.z}, round});
}

void NavMeshSurface::AddDoorway(const Vec3& middle, float yaw, float width) {
    const Vec3 along = Euler(0, yaw, 0) * Vec::RIGHT;
    _ground.AddDoorway({{middle.x, middle.z}, {along.x, along.z}, width});
}

// Height counts here, unlike in `ToGround`: a point more than 2 above or below the surface's own
// plane is not covered, even right over its floor.
bool NavMeshSurface::Covers(const Vec3& point) const {
    constexpr float MARGIN = 2;
    const Vec3 local = transform->InverseTransformPoint(point);
    return std::abs(local.y) <= MARGIN && _ground.Covers({local.x, local.z}, MARGIN);
}

Vec2 NavMeshSurface::ToGround(const Vec3& point) const {
    const Vec3 local = transform->InverseTransformPoint(point);
    return {local.x, local.z};
}

void NavMeshSurface::OnEnable() { PerRun<NavigationWorld>().Add(*this); }
void NavMeshSurface::OnDisable() { PerRun<NavigationWorld>().Remove(*this); }
