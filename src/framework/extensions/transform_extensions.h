#pragma once

#include "engine/scene/transform.h"

class RectTransform;

// Turning about the vertical axis, anchor and pivot presets, and searches among active descendants.
namespace TransformExtensions {

enum class AnchorType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    LeftStretch,
    CenterStretch,
    RightStretch,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    FullStretch
};

enum class PivotType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom
};

// In degrees: 0 faces +z and 90 faces +x.
float LookAngle_OnlyYAxis(const Transform& tf, Vec3 lookTarget);
inline float LookAngle_OnlyYAxis(const Transform& tf, const Transform& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}
// Also stands the object upright.
void LookAt_OnlyYAxis(Transform& tf, Vec3 lookTarget);
inline void LookAt_OnlyYAxis(Transform& tf, const Transform& lookTarget) {
    LookAt_OnlyYAxis(tf, lookTarget.Position());
}

void SetFullStretch(RectTransform& src);
void SetAnchor(RectTransform& src, AnchorType type);
void SetAnchor(RectTransform& src, const Rect& rect);
void SetPivot(RectTransform& src, PivotType type);

// Depth first, without the root, and one component of each object.
template <class T>
std::vector<Ref<T>> FindAllActiveChildComponents(const Ref<Transform>& root) {
    std::vector<Ref<T>> found;
    if (!root) return found;
    for (Transform* child : root->Children()) {
        if (!child->gameObject->ActiveInHierarchy()) continue;
        if (Ref<T> component = child->GetComponent<T>()) found.push_back(component);
        std::ranges::copy(FindAllActiveChildComponents<T>(child), std::back_inserter(found));
    }
    return found;
}

template <class T>
bool TryFindActiveChildComponent(const Ref<Transform>& root, Ref<T>& result) {
    result = nullptr;
    for (int i = 0; root && !result && i < root->ChildCount(); ++i) {
        const Ref<Transform> child = root->GetChild(i);
        if (child->gameObject->ActiveInHierarchy()) result = child->GetComponentInChildren<T>();
    }
    return static_cast<bool>(result);
}

}  // namespace TransformExtensions

namespace RectTransformExtensions {

// Whether some of the element lies on the screen and within every mask above it.
bool IsVisibleOnScreen(const Ref<RectTransform>& target);

}  // namespace RectTransformExtensions

namespace RectTransformTool {

// In world space. Each rectangle counts as centred on its position.
Bounds CalculateBoundsIncludingChildren(const RectTransform& current);

}  // namespace RectTransformTool
