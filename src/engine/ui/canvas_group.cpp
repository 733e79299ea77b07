#include "engine/ui/canvas_group.h"

GroupState GroupState::At(Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    const GroupState above = parent ? At(*parent) : GroupState{};
    const RectTransform* rect = AsRect(&transform);
    return rect ? above.Entering(*rect) : above;
}

GroupState GroupState::Entering(const RectTransform& child) const {
    const CanvasGroup* group = child.parts.group.Get();
    if (!group || !group->IsEnabled()) return *this;
    const GroupState above = group->ignoreParentGroups ? GroupState{} : *this;
    return {above.alpha * Clamp01(group->alpha), above.interactable && group->interactable,
            above.blocksRaycasts && group->blocksRaycasts};
}
