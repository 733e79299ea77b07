#pragma once

#include "engine/physics/collider.h"

// Seen at the camera's pitch, a chef who stands just short of what is drawn on the floor, on the camera's side of it,
// is drawn over its nearest rim: his legs and coat hide the floor behind his feet, and with it the gap between the ring
// at his feet and what is drawn, so that he is seen to stand on it. A pad or a station's spot takes him there too: its
// trigger is its own shape swept that far towards the camera. On its other sides, where his figure rises away from it,
// it keeps to its shape.
struct CameraSideReach {
    // How high up his body what is drawn behind him counts as what he stands on: his legs and the lower part of his
    // coat.
    static constexpr float DRAWN_BEHIND_UP_TO = 0.5f;

    // Along the floor, the way towards the camera, in the world.
    Vec3 towardsCamera{0};
    // How far the shape is swept that way.
    float reach = 0;

    // How far along the floor behind a figure his body `height` over his feet is drawn, seen from a camera at `pitch`
    // degrees over the floor.
    static float HiddenBehind(float height, float pitch);

    // A solid that holds the whole of `own` swept.
    Solid Stretched(Solid own) const;
    // Whether `own` swept meets the visitor.
    bool Touches(const Solid& own, const Solid& visitor) const;
};

// A trigger of the collider `Shape` that reaches towards the camera. Its `Shape::WorldSolid` is what it takes in where
// it does not.
template <class Shape>
class ReachingTowardsTheCamera : public Shape {
public:
    CameraSideReach cameraSide;

    // What it takes in all round, without its reach towards the camera.
    Solid ShapeSolid() const { return Shape::WorldSolid(); }
    // The whole of its sweep.
    Solid WorldSolid() const override { return cameraSide.Stretched(Shape::WorldSolid()); }
    bool Touches(const Solid& visitor) const override { return cameraSide.Touches(Shape::WorldSolid(), visitor); }
};

// The trigger that takes the player onto a pad.
class PadTrigger : public ReachingTowardsTheCamera<BoxCollider> {};
// The trigger that takes the player onto a station's mark.
class SpotTrigger : public ReachingTowardsTheCamera<CapsuleCollider> {};

// Where a trigger lies, as drawn on the floor: a pad's or a spot's without its reach towards the camera.
Solid ShapeOf(const Collider& trigger);
