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

    struct Visitor {
        Ref<Collider> collider;
        Solid solid;
        Bounds bounds;
    };

    void Step();
    void FindOverlaps();
    static void Send(const Contact& contact, Hook hook);

    std::vector<Ref<Collider>> _colliders;
    // Those that have had their enter.
    std::vector<Contact> _contacts;
    // Kept between steps for their memory.
    std::vector<Contact> _overlaps, _previous;
    std::vector<Visitor> _visitors;
};
