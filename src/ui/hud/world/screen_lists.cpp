#include "ui/hud/world/screen_lists.h"

namespace {

// Changes when a child comes, goes, or is shown or hidden.
size_t ChildrenOf(const GameObject& object) {
    size_t children = object.transform->Children().size();
    for (const Transform* child : object.transform->Children())
        children = children * 31 + std::hash<const void*>{}(child) + (child->gameObject->ActiveSelf() ? 1 : 0);
    return children;
}

}  // namespace

void DrawnParts::Refresh(const GameObject& object) {
    const size_t children = ChildrenOf(object);
    if (children == _children && Time::FrameCount() - _foundAt < REFRESH_FRAMES) return;
    _children = children;
    _foundAt = Time::FrameCount();
    _parts.clear();
    ForEachInChildren<MeshRenderer>(object, false, [&](MeshRenderer& part) { _parts.emplace_back(&part); });
}
