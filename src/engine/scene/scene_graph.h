#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

// Owns every object of the run, calls the per-frame hooks, and carries out destruction at the end of the frame.
class SceneGraph : public Object {
public:
    SceneGraph();
    ~SceneGraph() override;

    std::vector<Transform*>& Roots() { return _roots; }
    void Enlist(Component& component);
    void DestroyLater(const Ref<GameObject>& object, float delay);
    void DestroyLater(const Ref<Component>& component);
    void Keep(GameObject& root) { root._persistent = true; }
    // Only between hooks: at a change of scene and at the end of the run.
    void DestroyRoots(bool keepPersistent);

    // Scratch space for activations, which nest: each uses the part that it appended.
    std::vector<GameObject*> activating;

private:
    struct Doomed {
        Ref<GameObject> object;
        double time;
    };

    void RunStarts();
    void Run(std::vector<Ref<Component>>& components, void (Component::*hook)());
    void Delist();
    void Broadcast(const std::function<void(Component&)>& hook);
    void DestroyDue();
    void DestroyNow(const std::vector<Ref<GameObject>>& objects);
    void DestroyNow(Component& component);
    void Retire(GameObject& object);
    void Delete(GameObject& object);

    std::vector<Transform*> _roots;
    std::vector<Ref<Component>> _unstarted, _fixedUpdating, _updating, _lateUpdating;
    std::vector<Doomed> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    bool _hasIdleListed = false;
};
