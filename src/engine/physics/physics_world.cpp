#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& entry) {
    return std::ranges::find(list, entry) != list.end();
}

void Tell(const Ref<Collider>& listener, const Ref<Collider>& other, void (Component::*hook)(Collider&)) {
    const GameObject& object = *listener->gameObject;
    // A stay comes on every step for every contact, and few components listen for it.
    const bool stay = hook == &Component::OnTriggerStay;
    if (stay && !listener->ObjectHearsStays()) return;
    for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
        Component& component = *object.Components()[i];
        if (stay && !component.HearsStays()) continue;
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
    ++_removals;
}

// Any hook may disable any collider, so each contact is checked again when its turn comes. Exits go first: whoever
// steps from one zone into the next has left before entering.
void PhysicsWorld::Step() {
    FindOverlaps();
    _order.clear();
    for (uint32_t i = 0; i < _overlaps.size(); ++i) _order.push_back({KeyOf(_overlaps[i]), i});
    std::sort(_order.begin(), _order.end());
    _known.assign(_overlaps.size(), false);

    // A contact that is still there is known for its stay; one that is not has left.
    const uint64_t removals = _removals;
    _previous = _contacts;
    for (const Contact& contact : _previous) {
        const Key key = KeyOf(contact);
        auto found = std::lower_bound(_order.begin(), _order.end(), Keyed{key, 0});
        const bool stays = found != _order.end() && found->key == key;
        for (; found != _order.end() && found->key == key; ++found) _known[found->overlap] = true;
        if (!stays && std::erase(_contacts, contact)) Send(contact, &Component::OnTriggerExit);
    }

    // Until a hook takes contacts away, those known now are the ones marked and those entered since, at the end.
    const size_t entered = _contacts.size();
    const auto isKnown = [&](uint32_t overlap) {
        const Contact& contact = _overlaps[overlap];
        if (_removals != removals) return Holds(_contacts, contact);
        return _known[overlap] || std::find(_contacts.begin() + static_cast<ptrdiff_t>(entered), _contacts.end(),
                                            contact) != _contacts.end();
    };
    for (uint32_t i = 0; i < _overlaps.size(); ++i) {
        const Contact& contact = _overlaps[i];
        if (isKnown(i)) {
            Send(contact, &Component::OnTriggerStay);
        } else if (contact.trigger->IsActiveAndEnabled() && contact.visitor->IsActiveAndEnabled()) {
            _contacts.push_back(contact);
            Send(contact, &Component::OnTriggerEnter);
        }
    }
}

void PhysicsWorld::FindOverlaps() {
    _visitors.clear();
    _edges.clear();
    _widest = 0;
    for (const Ref<Collider>& collider : _colliders) {
        if (!collider->isVisitor) continue;
        _visitors.push_back({collider, collider->WorldSolid(), collider->WorldBounds()});
        const Bounds& bounds = _visitors.back().bounds;
        // Bounds with a side that is not a number meet nothing.
        if (std::isnan(bounds.min.x) || std::isnan(bounds.max.x)) continue;
        _edges.push_back({bounds.min.x, static_cast<uint32_t>(_visitors.size() - 1)});
        const double width = static_cast<double>(bounds.max.x) - bounds.min.x;
        if (width > _widest) _widest = width;
    }
    std::sort(_edges.begin(), _edges.end());

    _overlaps.clear();
    if (_visitors.empty()) return;
    for (const Ref<Collider>& trigger : _colliders) {
        if (!trigger->isTrigger) continue;
        VisitorsWithin(trigger->ReachBounds());
        for (const uint32_t index : _within) {
            const Visitor& visitor = _visitors[index];
            if (visitor.collider->gameObject == trigger->gameObject) continue;
            // Two that are both triggers and visitors meet once.
            if (trigger->isVisitor && Holds(_overlaps, {visitor.collider, trigger})) continue;
            if (trigger->Touches(visitor.solid)) _overlaps.push_back({trigger, visitor.collider});
        }
    }
}

void PhysicsWorld::VisitorsWithin(const Bounds& bounds) {
    _within.clear();
    // A visitor that reaches these bounds begins no further left than the widest visitor's width before them. The
    // margin only lets in more to try.
    const double reach = static_cast<double>(bounds.min.x) - _widest;
    const double from = reach - std::abs(reach) * 1e-9 - 1e-9;
    for (auto edge = std::ranges::lower_bound(_edges, from, {}, &Edge::left);
         edge != _edges.end() && edge->left <= bounds.max.x; ++edge) {
        if (bounds.Overlaps(_visitors[edge->visitor].bounds)) _within.push_back(edge->visitor);
    }
    if (_within.size() > 1) std::sort(_within.begin(), _within.end());
}

void PhysicsWorld::Send(const Contact& contact, Hook hook) {
    Tell(contact.trigger, contact.visitor, hook);
    Tell(contact.visitor, contact.trigger, hook);
}
