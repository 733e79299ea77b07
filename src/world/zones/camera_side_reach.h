#pragma once

#include <array>
#include <cstring>
#include <optional>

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
    // How high it counts for a chef who heads onto a pad or a station's mark: his body up to his shoulders. A player
    // who walks up to one from the camera's side and lets go with its near rim behind his body takes him to stand on
    // it, though the ring at his feet stops nearly a metre short; one who only passes by or stops beside it, heading
    // elsewhere, does not.
    static constexpr float DRAWN_BEHIND_WHEN_HEADING_ONTO = 1.4f;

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
    // Kept until its shape's solid or its reach changes, as the search for visitors asks at every step and most
    // triggers stand still.
    Bounds WorldBounds() const override {
        const Solid own = Shape::WorldSolid();
        const std::array<float, 4> side{cameraSide.towardsCamera.x, cameraSide.towardsCamera.y,
                                        cameraSide.towardsCamera.z, cameraSide.reach};
        // Bit for bit, so that a change of a zero's sign, or a size that is not a number, works them out again.
        if (!_stretchedYet || std::memcmp(&_stretchedOf, &own, sizeof own) != 0 ||
            std::memcmp(&_stretchedBy, &side, sizeof side) != 0) {
            _stretchedBounds = cameraSide.Stretched(own).WorldBounds();
            _stretchedOf = own;
            _stretchedBy = side;
            _stretchedYet = true;
        }
        return _stretchedBounds;
    }
    bool Touches(const Solid& visitor) const override { return cameraSide.Touches(Shape::WorldSolid(), visitor); }

private:
    mutable Solid _stretchedOf;
    mutable std::array<float, 4> _stretchedBy{};
    mutable Bounds _stretchedBounds;
    mutable bool _stretchedYet = false;
};

// The trigger that takes the player onto a pad. Its solid is where it takes him whichever way he heads; it hears of him
// as far off as it may take him, and takes him there only while he heads onto it.
class PadTrigger : public ReachingTowardsTheCamera<BoxCollider> {
public:
    // Its reach towards the camera for a chef who heads onto it.
    CameraSideReach headedFor;

    bool Touches(const Solid& visitor) const override { return headedFor.Touches(ShapeSolid(), visitor); }
    Bounds ReachBounds() const override { return headedFor.Stretched(ShapeSolid()).WorldBounds(); }
    // Whether it takes a chef whose body is `body` and who heads along `heading` on the floor, as he faces when he
    // stands. No heading heads onto nothing.
    bool Takes(const Solid& body, Vec3 heading) const;
    // Whether it takes him whichever way he heads.
    bool TakesAnyway(const Solid& body) const { return cameraSide.Touches(ShapeSolid(), body); }
};

// The trigger that takes the player onto a station's mark. As a pad does, it takes a chef who heads onto it further out
// on the camera's side, as far as `headedFor` reaches: players who walked up to the counter's, the machine's or the
// bin's mark and let go with it behind their body took him to stand on it while the station took nothing. The way
// that a visitor heads is the way that his body faces once he stands.
class SpotTrigger : public ReachingTowardsTheCamera<CapsuleCollider> {
public:
    // It reaches no further than `cameraSide` where this reaches no further.
    CameraSideReach headedFor;
    // The floor beside its mark that it takes in as well, for a chef who has stopped there: as far as `besideRadius`
    // (its own radius where that is below 0) reaches from the strip along the floor between these two points of its
    // object's space, `besideAcross` to either side of their line; the same where it takes in none. A chef who stands
    // against a machine between its mark and the end by its food stands at the machine, and one against the counter
    // between its drop mark and the end beyond it stands at the counter.
    Vec3 besideFrom{0}, besideTo{0};
    float besideAcross = 0, besideRadius = -1;

    // Where it takes in that floor, or nothing.
    std::optional<Solid> BesideSolid() const;
    // Whether that floor takes a chef whose body is `body` and who heads along `heading`: only once he has stopped.
    bool TakesBeside(const Solid& body, Vec3 heading) const;
    Bounds ReachBounds() const override;
    bool Touches(const Solid& visitor) const override;
    // Whether it takes a chef whose body is `body` and who heads along `heading` on the floor, whichever way his body
    // faces.
    bool Takes(const Solid& body, Vec3 heading) const;
};

// The way that a chef who faces along `facing` heads where the longer reach of one who heads onto a station's mark
// counts: once he has let go of the stick. While he steers he is on his way, and it waits until he stops there.
Vec3 HeadingAtRest(Vec3 facing);

// Whether a chef whose body is `body`, heading along `heading` on the floor, heads onto `own` as far as `headedFor`
// reaches: he stands within that reach, and his way on meets `own` within it, at up to 45 degrees off straight at it.
// No heading heads onto nothing.
bool HeadsOnto(const CameraSideReach& headedFor, const Solid& own, const Solid& body, Vec3 heading);

// Whether he heads onto a station's mark: as onto a pad, or, stopped within that reach, facing within a wider slant of
// the way to the middle of the mark.
bool HeadsOntoAMark(const CameraSideReach& headedFor, const Solid& own, const Solid& body, Vec3 heading);

// Where a trigger lies, as drawn on the floor: a pad's or a spot's without its reach towards the camera.
Solid ShapeOf(const Collider& trigger);
// Whether a trigger takes a chef whose body is `body` and who heads along `heading`: a pad's only as far off as it
// takes him that way, any other wherever it touches him.
bool TakesHeading(const Collider& trigger, const Solid& body, Vec3 heading);
