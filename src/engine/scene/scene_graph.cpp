/*
 * Drives component hooks through the runtime's phases and destroys objects in a fixed order.
 * Enlist sorts a component into lists by the hooks it has, and Run walks one list per phase after
 * giving pending components their Start. Destroy requests are queued until the Destruction phase,
 * where DestroyDue retires and deletes what is due. Lists are pruned only after that, by Delist,
 * so no walk loses its place.
 */
#include "engine/scene/scene_graph.h"

#include "engine/scene/routine_scheduler.h"

SceneGraph::SceneGraph() {
    // Made first, so that it outlives every component.
    PerRun<RoutineScheduler>();

    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Start).Add(this, &SceneGraph::RunStarts);
    runtime.On(Phase::FixedUpdate).Add(this, [this] { Run(_fixedUpdating, &Component::FixedUpdate); });
    runtime.On(Phase::Update).Add(this, [this] { Run(_updating, &Component::Update); });
    runtime.On(Phase::LateUpdate).Add(this, [this] { Run(_lateUpdating, &Component::LateUpdate); });
    runtime.On(Phase::Destruction).Add(this, &SceneGraph::DestroyDue);
    runtime.focusChanged.Add(this, [this](bool focused) {
        Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
        // Pause is the opposite of focus, and goes out once every component has been told of the
        // focus change.
        Broadcast([&](Component& component) { component.OnApplicationPause(!focused); });
    });
    runtime.quitting.Add(this, [this] { Broadcast(&Component::OnApplicationQuit); });
    runtime.closing.Add(this, [this] { DestroyRoots(false); });
}

SceneGraph::~SceneGraph() {
    while (!_roots.empty()) Delete(*_roots.back()->gameObject);
}

void SceneGraph::Enlist(Component& component) {
    const FrameHooks& hooks = component._hooks;
    // Without a Start hook there is nothing to wait for, so Run may call the other hooks at once.
    if (!hooks.start) component._started = true;
    if (!component._started) _unstarted.push_back(component);
    if (!hooks.fixedUpdate && !hooks.update && !hooks.lateUpdate) return;
    // One flag covers all three lists, so a component enlisted again before Delist has removed it
    // is not listed twice.
    if (std::exchange(component._listed, true)) return;
    if (hooks.fixedUpdate) _fixedUpdating.push_back(component);
    if (hooks.update) _updating.push_back(component);
    if (hooks.lateUpdate) _lateUpdating.push_back(component);
}

void SceneGraph::RunStarts() {
    // The size is read anew each time, so components enlisted by a Start are started in the same
    // walk. Those not running are dropped unstarted, and Enlist queues them again.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (component && component->_running && !std::exchange(component->_started, true))
            component->Call(&Component::Start);
    }
    _unstarted.clear();
}

void SceneGraph::Run(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
    RunStarts();
    // Components enlisted during the pass wait for the next one. One that began running after
    // RunStarts is skipped until it has started.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (!component || !component->_running)
            _hasIdleListed = true;
        else if (component->_started)
            component->Call(hook);
    }
}

void SceneGraph::Delist() {
    if (!std::exchange(_hasIdleListed, false)) return;
    for (auto* components : {&_fixedUpdating, &_updating, &_lateUpdating}) {
        std::erase_if(*components, [](const Ref<Component>& component) {
            // The flag is cleared while the component leaves every list it is in, so that Enlist
            // can add it again.
            if (component && !component->_running) component->_listed = false;
            return !component || !component->_running;
        });
    }
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& hook) {
    for (Component* component : GameObject::FindAllInScenes([](Component&) { return true; }, false))
        Guarded(typeid(*component), [&] { hook(*component); });
}

void SceneGraph::DestroyLater(const Ref<GameObject>& object, float delay) {
    // With no delay the object is due in the next Destruction phase, as a time equal to now
    // counts.
    _doomedObjects.push_back({object, Time::Now() + delay});
}

void SceneGraph::DestroyLater(const Ref<Component>& component) { _doomedComponents.push_back(component); }

void SceneGraph::DestroyDue() {
    // Hooks called on destruction may queue more, so this repeats until nothing is due; objects
    // with time left stay queued.
    while (true) {
        std::vector<Ref<GameObject>> due;
        std::erase_if(_doomedObjects, [&](const Doomed& doomed) {
            if (doomed.time <= Time::Now()) due.push_back(doomed.object);
            return doomed.time <= Time::Now();
        });
        if (due.empty() && _doomedComponents.empty()) break;
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component) DestroyNow(*component);
        DestroyNow(due);
    }
    Delist();
}

void SceneGraph::DestroyRoots(bool keepPersistent) {
    // Hooks may make further roots as they go; a few rounds take those too.
    constexpr int ROUNDS = 4;
    for (int round = 0; round < ROUNDS; ++round) {
        // Collected first, because deleting a root changes _roots.
        std::vector<Ref<GameObject>> roots;
        for (Transform* root : _roots)
            if (!keepPersistent || !root->gameObject->_persistent) roots.push_back(root->gameObject);
        DestroyNow(roots);
    }
}

// All are disabled before any is told of its end, and told before any is deleted, so that hooks find their links whole.
void SceneGraph::DestroyNow(const std::vector<Ref<GameObject>>& objects) {
    for (const Ref<GameObject>& object : objects) {
        if (!object) continue;
        object->_dying = true;
        object->RefreshActivity();
    }
    for (const Ref<GameObject>& object : objects)
        if (object) Retire(*object);
    // Checked again because the list may hold both a parent and its child, and deleting the parent
    // deletes the child.
    for (const Ref<GameObject>& object : objects)
        if (object) Delete(*object);
}

void SceneGraph::DestroyNow(Component& component) {
    // Retired while still attached, so its hook can reach its object and siblings.
    component.Retire();
    std::erase(component.gameObject->_components, &component);
    component.gameObject->transform->ChangedBelow();
    delete &component;
}

void SceneGraph::Retire(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) object._components[i]->Retire();
    // Copied, because a hook may add, move or remove children during the walk.
    const std::vector<Transform*> children = object.transform->_children;
    for (Transform* child : children) Retire(*child->gameObject);
}

void SceneGraph::Delete(GameObject& object) {
    Transform& transform = *object.transform;
    while (!transform._children.empty()) Delete(*transform._children.back()->gameObject);
    // Done before the components are deleted, while the links to parent and siblings can still be
    // followed.
    transform.Unlink();
    while (!object._components.empty()) {
        Component* last = object._components.back();
        // Removed before deletion, so the list never holds a deleted component.
        object._components.pop_back();
        last->Expire();
        delete last;
    }
    delete &object;
}
