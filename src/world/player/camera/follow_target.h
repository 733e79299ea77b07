#pragma once

#include "engine/scene/transform.h"

// Floats over a target, the player unless told otherwise, and faces the camera. Given the box that it covers, it stays
// whole on screen, clear of the edges, the bar at the top and the side buttons, however near the edge or far past it
// the target is.
class FollowTarget : public Component {
public:
    Vec3 offsetPosition{-1, 4.5f, -1};
    Ref<Transform> targetTransform;
    // In metres along the view's right and up from its position; an empty box lets it leave the screen.
    Vec2 boxMin{0}, boxMax{0};

    void LateUpdate() override;

    // Ignores an empty target.
    void ChangeTargetTransform(const Ref<Transform>& target);

private:
    void KeepOnScreen();
};
