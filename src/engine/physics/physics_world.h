#pragma once

#include <vector>

#include "engine/physics/collider.h"

// Knows the enabled colliders, and sends the trigger hooks on each fixed step.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    void Add(Collider& collider) { _colliders.emplace_back(collider); }
    void Remove(Collider& collider);
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }

private:
    using Hook = void (Component::*)(Collider&);

    struct Contact {
        Ref<Collider> trigger, visitor;

        bool operator==(const Contact&) const = default;
    };

    // What tells contacts apart: the serials of the two.
    using Key = std::pair<uint64_t, uint64_t>;
    static Key KeyOf(const Contact& contact) { return {contact.trigger.Life().serial, contact.visitor.Life().serial}; }
    // An overlap by its key, to find it in a sorted list.
    struct Keyed {
        Key key;
        uint32_t overlap;

        bool operator<(const Keyed& other) const {
            return key < other.key || (key == other.key && overlap < other.overlap);
        }
    };

    struct Visitor {
        Ref<Collider> collider;
        Solid solid;
        Bounds bounds;
    };

    // A visitor's place in the list, by the lowest x of its bounds.
    struct Edge {
        float left;
        uint32_t visitor;

        bool operator<(const Edge& other) const {
            return left < other.left || (left == other.left && visitor < other.visitor);
        }
    };

    void Step();
    void FindOverlaps();
    // The visitors whose bounds meet these, in the order of `_visitors`.
    void VisitorsWithin(const Bounds& bounds);
    static void Send(const Contact& contact, Hook hook);

    std::vector<Ref<Collider>> _colliders;
    // Those that have had their enter.
    std::vector<Contact> _contacts;
    // Rises whenever contacts may have been taken away from the outside.
    uint64_t _removals = 0;
    // Kept between steps for their memory.
    std::vector<Contact> _overlaps, _previous;
    std::vector<Keyed> _order;
    // For each overlap, whether it had had its enter before this step.
    std::vector<uint8_t> _known;
    std::vector<Visitor> _visitors;
    std::vector<Edge> _edges;
    std::vector<uint32_t> _within;
    // Wider than any visitor's bounds along x.
    double _widest = 0;
};
