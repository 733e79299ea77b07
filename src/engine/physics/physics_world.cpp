#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& entry) {
    return std::ranges::find(list, entry) != list.end();
}

void Tell(const Ref<Collider>& listener, const Ref<Collider>& other, void (Component::*hook)(Collider&)) {
    const GameObject& object = *listener->gameObject;
    for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        Guarded(typeid(component), [&] { (component.*hook)(*other); });
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    Runtime::Current().On(Phase::Triggers).Add(this, [this] { Step(); });
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, Ref(&collider));
    std::erase_if(_contacts,
                  [&](const Contact& contact) { return contact.trigger == &collider || contact.visitor == &collider; });
}

// Any hook may disable any collider, so each contact is checked again when its turn comes. Exits go first: whoever
// steps from one zone into the next has left before entering.
void PhysicsWorld::Step() {
    FindOverlaps();
    _previous = _contacts;
    for (const Contact& contact : _previous) {
        if (!Holds(_overlaps, contact) && std::erase(_contacts, contact)) Send(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : _overlaps) {
        if (Holds(_contacts, contact)) {
            Send(contact, &Component::OnTriggerStay);
        } else if (contact.trigger->IsActiveAndEnabled() && contact.visitor->IsActiveAndEnabled()) {
            _contacts.push_back(contact);
            Send(contact, &Component::OnTriggerEnter);
        }
    }
}

void PhysicsWorld::FindOverlaps() {
    _visitors.clear();
    for (const Ref<Collider>& collider : _colliders) {
        if (!collider->isVisitor) continue;
        const Solid solid = collider->WorldSolid();
        _visitors.push_back({collider, solid, solid.WorldBounds()});
    }

    _overlaps.clear();
    if (_visitors.empty()) return;
    for (const Ref<Collider>& trigger : _colliders) {
        if (!trigger->isTrigger) continue;
        const Bounds bounds = trigger->ReachBounds();
        for (const Visitor& visitor : _visitors) {
            if (!bounds.Overlaps(visitor.bounds) || visitor.collider->gameObject == trigger->gameObject) continue;
            if (Holds(_overlaps, {visitor.collider, trigger})) continue;
            if (trigger->Touches(visitor.solid)) _overlaps.push_back({trigger, visitor.collider});
        }
    }
}

void PhysicsWorld::Send(const Contact& contact, Hook hook) {
    Tell(contact.trigger, contact.visitor, hook);
    Tell(contact.visitor, contact.trigger, hook);
}
