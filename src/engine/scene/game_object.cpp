/*
 * Builds the objects of the scene tree, spreads activity and layers through it and searches it for
 * components. Creation and attachment fill in the back pointers first and call Sync last, since
 * that may run Awake. A change of activity goes in two passes: MarkActivity sets the flags and
 * collects the changed objects, then RefreshActivity syncs their components. Searches share Walk
 * and ask Verdicts, which remembers each filter's answer for each class.
 */
#include "engine/scene/game_object.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/scene_graph.h"

namespace {

// What one filter says of each class of component. A filter tests the class alone, as IsComponentOfType does, and
// the searches that walk a whole scene ask it of thousands of components, where a dynamic_cast that fails compares
// the names of every class above the component's own. An open table keyed by the class's type_info, since this is
// asked more often than anything else in a search.
class Verdicts {
public:
    explicit Verdicts(GameObject::Filter filter) : _filter(filter), _slots(size_t{1} << _bits) {}

    bool Of(Component& component) {
        const std::type_info* type = &typeid(component);
        // Steps on from the home slot, wrapping from the last to the first; the mask needs a power
        // of two as size. An empty slot proves the class is new, and the loop ends because Learn
        // keeps at least half the slots empty.
        for (size_t at = Place(type);; at = (at + 1) & (_slots.size() - 1)) {
            const Slot& slot = _slots[at];
            if (slot.type == type) return slot.verdict;
            if (!slot.type) return Learn(at, type, component);
        }
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool verdict = false;
    };

    size_t Place(const std::type_info* type) const {
        constexpr uint64_t SPREAD = 0x9E3779B97F4A7C15u;
        // Keeps the top _bits bits of the product, with 6 bits a place from 0 to 63. The low bits
        // of an aligned address hardly vary and would crowd the entries together.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) * SPREAD) >> (64 - _bits));
    }

    bool Learn(size_t at, const std::type_info* type, Component& component) {
        const bool verdict = _filter(component);
        _slots[at] = {type, verdict};
        // With 64 slots the 33rd class makes 66 > 64 and doubles the table. The verdict is
        // returned from the local copy, as growing moves the slots.
        if (++_count * 2 > _slots.size()) Grow();
        return verdict;
    }

    void Grow() {
        const std::vector<Slot> known = std::exchange(_slots, std::vector<Slot>(_slots.size() * 2));
        // Must come before Place is called, because each entry's home depends on the new size.
        ++_bits;
        for (const Slot& slot : known) {
            if (!slot.type) continue;
            size_t at = Place(slot.type);
            while (_slots[at].type) at = (at + 1) & (_slots.size() - 1);
            _slots[at] = slot;
        }
    }

    GameObject::Filter _filter;
    // Has to stay declared above _slots, whose initial size is computed from it.
    int _bits = 6;
    std::vector<Slot> _slots;
    size_t _count = 0;
};

struct VerdictsByFilter {
    // A node-based map, so a reference to one table survives the adding of another.
    std::unordered_map<GameObject::Filter, Verdicts> tables;

    // The table is built only when the filter is new; otherwise the learnt one comes back.
    Verdicts& Of(GameObject::Filter filter) { return tables.try_emplace(filter, filter).first->second; }
};

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent, Transform* transform) {
    auto* object = new GameObject;
    object->_name = std::move(name);
    object->transform = transform;
    if (parent) {
        object->_layer = parent->gameObject->_layer;
        object->_activeInHierarchy = parent->gameObject->_activeInHierarchy;
    }
    transform->gameObject = object;
    transform->transform = transform;
    // Added directly and not through Attach, so the transform is the first component and its
    // _hooks all stay false.
    object->_components.push_back(transform);
    transform->Link(parent.Get());
    if (parent) transform->OnParentChanged(false);
    // Last, when the object is linked and has its activity; an active one awakens its transform
    // here.
    transform->Sync();
    return object;
}

void GameObject::Attach(Component* component, FrameHooks hooks) {
    component->gameObject = this;
    component->transform = transform;
    component->_hooks = hooks;
    // Listed before Sync, so that Awake can already find the component on its object.
    _components.push_back(component);
    transform->ChangedBelow();
    component->Sync();
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    // Collects every active transform first, so the cost grows with the whole scene, not with how
    // early the name turns up.
    for (const Ref<Transform>& found : FindObjectsOfType<Transform>())
        if (found->Name() == name) return found->gameObject;
    return {};
}

std::string GameObject::Path() const {
    const Ref<Transform> parent = transform->Parent();
    return parent ? parent->gameObject->Path() + "/" + _name : _name;
}

namespace {

struct LayerChangeCount {
    uint64_t changes = 0;
};

}  // namespace

void GameObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) ++PerRun<LayerChangeCount>().changes;
}

uint64_t GameObject::LayerChanges() { return PerRun<LayerChangeCount>().changes; }

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform->Children()) child->gameObject->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    transform->_objectActiveSelf = active;
    // Setting the value it already has runs no hooks.
    if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

// The whole tree is marked before any hook runs, so that a parent's Awake finds its children active.
void GameObject::RefreshActivity() {
    // Shared as a stack by nested calls. If this call holds entries 0 to 3 and a hook switches off
    // two more objects, they go in at 4 and 5, are synced, and are cut off again before this walk
    // continues. Hence the indices and the fixed end: the vector may move while it grows.
    std::vector<GameObject*>& changed = PerRun<SceneGraph>().activating;
    const size_t first = changed.size();
    const Transform* parent = transform->_parent;
    MarkActivity(!parent || parent->gameObject->_activeInHierarchy, changed);

    for (size_t i = first, end = changed.size(); i < end; ++i) {
        const GameObject& object = *changed[i];
        // By index, with the size read anew each time, because a hook may add components.
        for (size_t k = 0; k < object._components.size(); ++k) object._components[k]->Sync();
    }
    changed.resize(first);
}

void GameObject::MarkActivity(bool parentActive, std::vector<GameObject*>& changed) {
    const bool active = parentActive && _activeSelf && !_dying;
    // Without a change here nothing below can change either, so the branch is left alone.
    // Switching off a parent stops at a child that was already off.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    changed.push_back(this);
    for (Transform* child : transform->Children()) child->gameObject->MarkActivity(active, changed);
}

// Visits components until the visitor returns true.
template <class Visit>
bool GameObject::Walk(Scope scope, bool includeInactive, const Visit& visit) const {
    // The visitor must not add components, as that would invalidate this loop; the filters only
    // look at the class.
    for (Component* component : _components)
        if (visit(*component)) return true;

    if (scope == Scope::Children) {
        for (const Transform* child : transform->Children()) {
            const GameObject& object = *child->gameObject;
            // Tests the object's own switch, not its activity in the hierarchy, so a search begun
            // on an inactive object still reaches its children. One that is off hides its whole
            // branch.
            if ((includeInactive || object._activeSelf) && object.Walk(scope, includeInactive, visit)) return true;
        }
    } else if (scope == Scope::Parents) {
        for (const Transform* above = transform->_parent; above; above = above->_parent) {
            const GameObject& object = *above->gameObject;
            // An ancestor that is off is skipped by itself; the climb goes on above it.
            if ((includeInactive || object._activeSelf) && object.Walk(Scope::Self, true, visit)) return true;
        }
    }
    return false;
}

Component* GameObject::FindFirst(Filter filter, Scope scope, bool includeInactive) const {
    Verdicts& verdicts = PerRun<VerdictsByFilter>().Of(filter);
    Component* found = nullptr;
    Walk(scope, includeInactive, [&](Component& component) {
        if (verdicts.Of(component)) found = &component;
        // True ends the walk at the first match.
        return found != nullptr;
    });
    return found;
}

std::vector<Component*> GameObject::FindAll(Filter filter, Scope scope, bool includeInactive) const {
    Verdicts& verdicts = PerRun<VerdictsByFilter>().Of(filter);
    std::vector<Component*> found;
    Walk(scope, includeInactive, [&](Component& component) {
        if (verdicts.Of(component)) found.push_back(&component);
        return false;
    });
    return found;
}

Component* GameObject::FindFirstInScenes(Filter filter, bool includeInactive) {
    for (const Transform* root : PerRun<SceneGraph>().Roots()) {
        // Walk does not test the object it starts from, so an inactive root has to be left out
        // here.
        if (!includeInactive && !root->gameObject->_activeInHierarchy) continue;
        if (Component* found = root->gameObject->FindFirst(filter, Scope::Children, includeInactive)) return found;
    }
    return nullptr;
}

std::vector<Component*> GameObject::FindAllInScenes(Filter filter, bool includeInactive) {
    std::vector<Component*> found;
    for (const Transform* root : PerRun<SceneGraph>().Roots()) {
        if (!includeInactive && !root->gameObject->_activeInHierarchy) continue;
        const std::vector<Component*> below = root->gameObject->FindAll(filter, Scope::Children, includeInactive);
        // Appended root by root, which keeps the hierarchy order.
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
