/*
 * Enrols colliders with the run's physics world while they are enabled, and turns their local
 * shapes into world-space solids. Each shape passes its sizes and a lambda to `Kept`, which runs
 * the lambda only when the kept solid is out of date. The lambda starts from `Placement` and adds
 * the shape's own extents and radius.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

void Collider::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { PerRun<PhysicsWorld>().Remove(*this); }

bool Collider::ObjectHearsStays() const {
    if (const uint64_t changes = transform->ChangesBelow() + 1; _staysFoundAt != changes) {
        _staysFoundAt = changes;
        _hearsStays = std::ranges::any_of(gameObject->Components(),
                                          [](const Component* component) { return component->HearsStays(); });
    }
    return _hearsStays;
}

std::pair<Solid, Vec3> Collider::Placement() const {
    constexpr float FLAT = 1e-6f;
    const Mat4& matrix = transform->LocalToWorld();
    Solid solid{.center = Vec3(matrix * Vec4(center, 1)), .axes = glm::mat3(matrix)};
    const Vec3 scale(glm::length(solid.axes[0]), glm::length(solid.axes[1]), glm::length(solid.axes[2]));
    // An axis scaled to almost nothing can't be divided to unit length, so the rotation supplies
    // all three.
    if (std::min({scale.x, scale.y, scale.z}) < FLAT) {
        solid.axes = glm::mat3_cast(transform->Rotation());
    } else {
        for (int axis = 0; axis < 3; ++axis) solid.axes[axis] /= scale[axis];
    }
    return {solid, scale};
}

const Solid& BoxCollider::KeptSolid() const {
    // A size that the lambda reads must also stand in this list, or changing it would leave the
    // old solid in use.
    return Kept({size.x, size.y, size.z, rounding}, [&] {
        auto [solid, scale] = Placement();
        solid.extents = glm::abs(size) * scale / 2.f;
        solid.radius = rounding * std::max({scale.x, scale.y, scale.z});
        return solid;
    });
}

const Solid& SphereCollider::KeptSolid() const {
    return Kept({radius, 0, 0, 0}, [&] {
        auto [solid, scale] = Placement();
        solid.radius = radius * std::max({scale.x, scale.y, scale.z});
        return solid;
    });
}

const Solid& CapsuleCollider::KeptSolid() const {
    return Kept({radius, height, 0, 0}, [&] {
        auto [solid, scale] = Placement();
        solid.radius = radius * std::max(scale.x, scale.z);
        // Half the height less one cap: height 2 and radius 0.5 unscaled leave 0.5, while height
        // 0.5 gives -0.25, raised to 0.
        solid.extents.y = std::max(height * scale.y / 2 - solid.radius, 0.f);
        return solid;
    });
}
