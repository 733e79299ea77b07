// Volumes that rays hit and that report who is inside them. They stop nobody: walls and furniture block walkers, the
// player among them, through the navigation mesh.
#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/transform.h"

// When a visitor and a trigger overlap, every component on both objects gets OnTriggerEnter, then OnTriggerStay on each
// later fixed step, then OnTriggerExit. Disabling either sends no exit; enabling it again sends a fresh enter.
class Collider : public Component {
public:
    Vec3 center{0};
    bool isTrigger = false;
    // Sets triggers off. Only what walks about needs it.
    bool isVisitor = false;
    // Off for a large trigger that would hide what can be tapped inside it.
    bool catchesRays = true;

    bool NameContains(std::string_view text) const { return Name().find(text) != std::string::npos; }
    virtual Solid WorldSolid() const = 0;
    // Whether a visitor of that solid is inside. A trigger whose shape no solid describes answers for it here, and
    // gives a solid that holds the whole of it.
    virtual bool Touches(const Solid& visitor) const { return visitor.Touches(WorldSolid()); }
    Bounds WorldBounds() const { return WorldSolid().WorldBounds(); }
    // All that `Touches` may answer for, where the search for visitors looks: a trigger that hears of a visitor beyond
    // its solid, to weigh him there, says how far.
    virtual Bounds ReachBounds() const { return WorldBounds(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A solid of no size at the centre, and the scale along each of its axes.
    std::pair<Solid, Vec3> Placement() const;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    // A skin round the box, which reaches this much further on every side and rounds its edges.
    float rounding = 0;

    Solid WorldSolid() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Solid WorldSolid() const override;
};

// Stands along its object's y axis. The height includes the caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    Solid WorldSolid() const override;
};
