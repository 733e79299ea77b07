#pragma once

#include "engine/scene/resources.h"
#include "framework/assets/prefab_loader.h"

// Creates scene objects from templates. A failure is logged and gives an empty Ref.
namespace ObjectUtil {

// Relative to the parent.
struct Pose {
    Vec3 pos{0};
    Vec3 scale{1};
    Quat rot{1, 0, 0, 0};
};

Ref<GameObject> Instantiate(const Template& source, const Ref<Transform>& parent = {}, const Pose& pose = {});

void LogMissingComponent(bool objectExists, const std::type_info& type);

// An object without the component stays in the scene.
template <class T>
Ref<T> Instantiate(const Template& source, const Ref<Transform>& parent = {}, const Pose& pose = {}) {
    const Ref<GameObject> object = Instantiate(source, parent, pose);
    const Ref<T> component = object ? object->GetComponent<T>() : nullptr;
    if (!component) LogMissingComponent(static_cast<bool>(object), typeid(T));
    return component;
}

// An unknown path is not logged.
template <class T>
Ref<T> LoadAndInstantiate(const Template& path, const Ref<Transform>& parent = {}, const Pose& pose = {}) {
    return path ? Instantiate<T>(path, parent, pose) : nullptr;
}

template <class T>
Ref<T> LoadAndInstantiate(int key, const Ref<Transform>& parent = {}, const Pose& pose = {}) {
    return LoadAndInstantiate<T>(PrefabLoader::Instance().GetPrefab<T>(key), parent, pose);
}

// Destroys the component's whole object.
void SafeDestroy(const Ref<Component>& component);
void ChangeLayerWithAllChilds(const Ref<GameObject>& object, int layer);

}  // namespace ObjectUtil
