#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

class Component;
class Transform;

// Which of the per-frame hooks a component's class overrides.
struct FrameHooks {
    bool start = false, fixedUpdate = false, update = false, lateUpdate = false, triggerStay = false;
};

// A named node of the scene with a transform and components. Include "engine/scene/transform.h" to use it in full.
class GameObject final : public Object {
public:
    using Filter = bool (*)(Component&);

    Ref<Transform> transform;

    // An active object; under an inactive parent its components sleep until that is activated. It takes its parent's
    // layer.
    template <class TransformType = Transform>
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = {}) {
        return Create(std::move(name), parent, new TransformType());
    }
    // The first active object of that name in any scene.
    static Ref<GameObject> Find(std::string_view name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // From 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    // Rises whenever an object's layer changes, so that what keeps copies of layers knows when to read them again.
    static uint64_t LayerChanges();

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // On an active object the component awakes within the call, before its links can be filled.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args);

    // T may be an interface. A search of children or parents begins with this object, active or not.
    template <class T>
    Ref<T> GetComponent() const {
        return Search<T>(Scope::Self, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return SearchAll<T>(Scope::Self, true);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Search<T>(Scope::Children, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return SearchAll<T>(Scope::Children, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return Search<T>(Scope::Parents, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return SearchAll<T>(Scope::Parents, includeInactive);
    }
    // The transform first. Walk it by index where the walk calls hooks, which may add components.
    const std::vector<Component*>& Components() const { return _components; }

    static Component* FindFirstInScenes(Filter filter, bool includeInactive);
    static std::vector<Component*> FindAllInScenes(Filter filter, bool includeInactive);

private:
    friend class SceneGraph;
    friend class Transform;

    enum class Scope { Self, Children, Parents };

    GameObject() = default;
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent, Transform* transform);
    void Attach(Component* component, FrameHooks hooks);

    template <class T>
    Ref<T> Search(Scope scope, bool includeInactive) const;
    template <class T>
    std::vector<Ref<T>> SearchAll(Scope scope, bool includeInactive) const;
    Component* FindFirst(Filter filter, Scope scope, bool includeInactive) const;
    std::vector<Component*> FindAll(Filter filter, Scope scope, bool includeInactive) const;
    template <class Visit>
    bool Walk(Scope scope, bool includeInactive, const Visit& visit) const;

    void RefreshActivity();
    void MarkActivity(bool parentActive, std::vector<GameObject*>& changed);

    std::string _name, _tag;
    // Owned; the scene graph deletes them.
    std::vector<Component*> _components;
    int _layer = 0;
    bool _activeSelf = true, _activeInHierarchy = true, _dying = false, _persistent = false;
};
