#pragma once

#include "engine/scene/transform.h"

// Floats over a target, the player unless told otherwise, and faces the camera.
class FollowTarget : public Component {
public:
    Vec3 offsetPosition{-1, 4.5f, -1};
    Ref<Transform> targetTransform;

    void LateUpdate() override;

    // Ignores an empty target.
    void ChangeTargetTransform(const Ref<Transform>& target);
};
