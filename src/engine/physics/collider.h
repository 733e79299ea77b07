// Volumes that rays hit and that report who is inside them. They stop nobody: walls and furniture block walkers, the
// player among them, through the navigation mesh.
#pragma once

#include <array>
#include <cstring>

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
    virtual Solid WorldSolid() const { return KeptSolid(); }
    // Whether a visitor of that solid is inside. A trigger whose shape no solid describes answers for it here, and
    // gives a solid that holds the whole of it.
    virtual bool Touches(const Solid& visitor) const { return visitor.Touches(WorldSolid()); }
    // The bounds of `WorldSolid`, kept with the shape's solid, as the search for visitors asks for them at every step.
    // A collider that makes its solid otherwise says so here too.
    virtual Bounds WorldBounds() const {
        KeptSolid();
        return _keptBounds;
    }
    // All that `Touches` may answer for, where the search for visitors looks: a trigger that hears of a visitor beyond
    // its solid, to weigh him there, says how far.
    virtual Bounds ReachBounds() const { return WorldBounds(); }

    void OnEnable() override;
    void OnDisable() override;
    // Whether a component on its object overrides OnTriggerStay, looked for again only once its components change.
    bool ObjectHearsStays() const;

protected:
    // A solid of no size at the centre, and the scale along each of its axes.
    std::pair<Solid, Vec3> Placement() const;
    // The solid that `make` gives for these sizes of the shape, made again with its bounds only once they or the world
    // matrix have changed: most triggers stand still, and each is asked for its solid several times a step.
    template <class Make>
    const Solid& Kept(const std::array<float, 4>& sizes, const Make& make) const {
        transform->LocalToWorld();
        const std::array<float, 7> made{center.x, center.y, center.z, sizes[0], sizes[1], sizes[2], sizes[3]};
        // Bit for bit, so that a change of a zero's sign, or a size that is not a number, makes it again.
        if (_keptAt != transform->WorldChanges() || std::memcmp(&_keptFor, &made, sizeof made) != 0) {
            _kept = make();
            _keptBounds = _kept.WorldBounds();
            _keptAt = transform->WorldChanges();
            _keptFor = made;
        }
        return _kept;
    }
    // The solid of its shape, by way of `Kept`.
    virtual const Solid& KeptSolid() const = 0;

private:
    mutable Solid _kept;
    mutable Bounds _keptBounds;
    // No world matrix has been worked out as the nought-th.
    mutable uint64_t _keptAt = 0;
    mutable std::array<float, 7> _keptFor{};
    // Counted from one, so that nought is never found.
    mutable uint64_t _staysFoundAt = 0;
    mutable bool _hearsStays = false;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    // A skin round the box, which reaches this much further on every side and rounds its edges.
    float rounding = 0;

private:
    const Solid& KeptSolid() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    const Solid& KeptSolid() const override;
};

// Stands along its object's y axis. The height includes the caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

private:
    const Solid& KeptSolid() const override;
};
