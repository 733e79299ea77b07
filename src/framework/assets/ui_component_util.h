#pragma once

#include "engine/scene/transform.h"

// Looks up the children of a view by their paths, and logs what it cannot find.
namespace UIComponentUtil {

inline Ref<Transform> FindChild(const Ref<Transform>& self, std::string_view path) {
    if (self) return self->Find(path);
    Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
    return {};
}

// `self` is a transform, another component or an object. A child that lacks the component is not logged.
template <class T, class Self>
Ref<T> FindComponent(const Ref<Self>& self, const std::string& path) {
    Ref<Transform> child;
    if constexpr (std::is_base_of_v<Transform, Self>)
        child = FindChild(self, path);
    else if (self)
        child = FindChild(self->transform, path);
    if (child) return child->GetComponent<T>();
    Log::Error("[UIv2.UIComponentUtil.FindComponent<" + TypeName(typeid(T)) +
               ">] 오브젝트를 찾지 못했습니다. path: " + path);
    return {};
}

}  // namespace UIComponentUtil
