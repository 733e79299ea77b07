#pragma once

#include "engine/ui/rect_transform.h"

// Fades all that lies on and below its object, and switches its input.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    // False leaves the controls dead, though they still stop touches.
    bool interactable = true;
    // False lets touches through. The alpha has no say in this.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Awake() override { RectOf(*this)->parts.group = this; }
};

// What the canvas groups on and above an object add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupState At(Transform& transform);
    // The state of a child, given that this is its parent's.
    GroupState Entering(const RectTransform& child) const;
};
