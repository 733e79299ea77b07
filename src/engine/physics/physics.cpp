/*
 * Finds the nearest hit in one pass over the colliders, whatever their order, by shortening the
 * ray at each hit.
 */
#include "engine/physics/physics.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
    // Unit length makes the distances along the ray world lengths, whatever the caller's direction
    // measured.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RaycastHit> first;
    for (const Ref<Collider>& collider : PerRun<PhysicsWorld>().Colliders()) {
        if (!collider->catchesRays || !(layers >> collider->gameObject->Layer() & 1)) continue;
        const std::optional<float> distance = collider->WorldSolid().Intersect(unit, maxDistance);
        if (!distance) continue;
        first = RaycastHit{collider, unit.At(*distance), *distance};
        maxDistance = *distance;
    }
    return first;
}
