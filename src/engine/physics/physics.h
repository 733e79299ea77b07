// Questions about the enabled colliders.
#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

inline constexpr uint32_t ALL_LAYERS = ~0u;
inline constexpr float ANY_DISTANCE = std::numeric_limits<float>::max();

// The first collider along the ray, triggers included, among the layers whose bits are set. One that holds the ray's
// origin is passed over.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = ANY_DISTANCE, uint32_t layers = ALL_LAYERS);

}  // namespace Physics
