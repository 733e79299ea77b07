/*
 * Answers world-space questions by picking the surface for the point, asking its flat ground in
 * the surface's own space and turning the answer back into world space. Path requests go to the
 * navigation world whole. Without a surface the point queries give nothing.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& point, float maxDistance, NavAreaMask areas) {
    const Ref<NavMeshSurface> surface = PerRun<NavigationWorld>().SurfaceFor(point);
    const auto spot = surface ? surface->Ground().Nearest(surface->ToGround(point), maxDistance, areas) : std::nullopt;
    // The ground is searched without height, so the distance is measured again in world space: a
    // point 3 above the floor may find a spot, yet a limit of 2 refuses it.
    if (!spot || Distance(surface->ToWorld(spot->position), point) > maxDistance) return std::nullopt;
    return surface->ToWorld(spot->position);
}

std::optional<Vec3> NavMesh::FindClosestEdge(const Vec3& point, NavAreaMask areas) {
    const Ref<NavMeshSurface> surface = PerRun<NavigationWorld>().SurfaceFor(point);
    const auto edge = surface ? surface->Ground().NearestEdge(surface->ToGround(point), areas) : std::nullopt;
    return edge ? std::optional(surface->ToWorld(*edge)) : std::nullopt;
}

NavMeshPath NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas) {
    return PerRun<NavigationWorld>().CalculatePath(from, to, areas, {});
}

void NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path, NavAreaMask areas) {
    PerRun<NavigationWorld>().CalculatePath(from, to, areas, {}, path);
}
