#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/links.h"
#include "engine/scene/routine.h"

class Collider;

// A piece of behaviour on a GameObject. Hooks are overridden as public members.
class Component : public Object {
public:
    // Set by AddComponent, after the constructor has run.
    Ref<GameObject> gameObject;
    Ref<Transform> transform;

    ~Component() override;

    // At the object's first activation, inside the activating call, even when this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only if Awake has run.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Overridden through LINKS.
    virtual void CheckLinks(LinkCheck& /*check*/) const {}

    const std::string& Name() const { return gameObject->Name(); }
    bool IsEnabled() const { return _enabled; }
    // Disabling stops the per-frame hooks, but not the routines.
    void SetEnabled(bool enabled);
    // True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _running; }
    // Whether its class overrides OnTriggerStay.
    bool HearsStays() const { return _hooks.triggerStay; }

    // Runs the routine up to its first wait. Logs an error and starts nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    // Stops every instance that was started under this name.
    void StopRoutine(std::string_view name);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Named calls after a delay in scaled time. They also come on an inactive object.
    void Invoke(std::string_view name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    // Without a name, these mean all of this component's delayed calls.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

    template <class T>
    Ref<T> GetComponent() const {
        return gameObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return gameObject->GetComponentInParent<T>(includeInactive);
    }

private:
    friend class GameObject;
    friend class RoutineScheduler;
    friend class SceneGraph;

    // Brings the hooks in line with the object's and this component's flags.
    void Sync();
    void Retire();
    void Call(void (Component::*hook)());

    RoutineRun* _routines = nullptr;
    FrameHooks _hooks;
    bool _enabled = true, _awake = false, _running = false, _started = false, _retired = false;
    bool _listed = false;
};

template <class T, class... Args>
Ref<T> GameObject::AddComponent(Args&&... args) {
    using Inherited = void (Component::*)();
    T* component = new T(std::forward<Args>(args)...);
    const Ref<T> ref(component);
    Attach(component, {.start = !std::is_same_v<decltype(&T::Start), Inherited>,
                       .fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
                       .update = !std::is_same_v<decltype(&T::Update), Inherited>,
                       .lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Inherited>,
                       .triggerStay = !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>});
    return ref;
}

template <class T>
bool IsComponentOfType(Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
}

template <class T>
Ref<T> GameObject::Search(Scope scope, bool includeInactive) const {
    return Ref<Component>(FindFirst(&IsComponentOfType<T>, scope, includeInactive)).As<T>();
}

template <class T>
std::vector<Ref<T>> CastComponents(const std::vector<Component*>& components) {
    std::vector<Ref<T>> refs;
    refs.reserve(components.size());
    for (Component* component : components) refs.push_back(Ref<Component>(component).As<T>());
    return refs;
}

template <class T>
std::vector<Ref<T>> GameObject::SearchAll(Scope scope, bool includeInactive) const {
    return CastComponents<T>(FindAll(&IsComponentOfType<T>, scope, includeInactive));
}

// These search every scene in hierarchy order; keep what they find.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    return Ref<Component>(GameObject::FindFirstInScenes(&IsComponentOfType<T>, includeInactive)).As<T>();
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    return CastComponents<T>(GameObject::FindAllInScenes(&IsComponentOfType<T>, includeInactive));
}

// These take effect at the end of the frame, and do nothing to what is already gone.
void Destroy(const Ref<GameObject>& object, float delay = 0);
void Destroy(const Ref<Component>& component);
