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
    // The state of a child, given that this is its parent's. Inline, as the hit test asks at every rectangle that it
    // walks, and few have a group.
    GroupState Entering(const RectTransform& child) const {
        const CanvasGroup* group = child.parts.group.Get();
        if (!group || !group->IsEnabled()) return *this;
        const GroupState above = group->ignoreParentGroups ? GroupState{} : *this;
        return {above.alpha * Clamp01(group->alpha), above.interactable && group->interactable,
                above.blocksRaycasts && group->blocksRaycasts};
    }
};
