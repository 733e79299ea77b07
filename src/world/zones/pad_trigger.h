#pragma once

#include "engine/physics/collider.h"

// The trigger that takes the player onto a pad. Seen at the camera's pitch, a chef who stands just short of a pad on
// the camera's side is drawn over its nearest rim: his legs and coat hide the floor behind his feet, and with it the
// gap between the ring at his feet and the pad, so that he is seen to stand on it. The trigger is the box swept that
// far towards the camera; on the pad's other sides, where his figure rises away from it, it keeps to the box.
class PadTrigger : public BoxCollider {
public:
    // How high up his body a pad drawn behind him counts as one that he stands on: his legs and the lower part of his
    // coat.
    static constexpr float DRAWN_BEHIND_UP_TO = 0.5f;

    // Along the floor, the way from the pad towards the camera, in the world.
    Vec3 towardsCamera{0};
    // How far the box is swept that way.
    float reach = 0;

    // How far along the floor behind a figure his body `height` over his feet is drawn, seen from a camera at `pitch`
    // degrees over the floor.
    static float HiddenBehind(float height, float pitch);

    // The box stretched over the whole of its sweep.
    Solid WorldSolid() const override;
    bool Touches(const Solid& visitor) const override;
};
