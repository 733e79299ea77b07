/*
 * Climbs to the root first, so that groups are folded in from the top down.
 */
#include "engine/ui/canvas_group.h"

GroupState GroupState::At(Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    const GroupState above = parent ? At(*parent) : GroupState{};
    const RectTransform* rect = AsRect(&transform);
    return rect ? above.Entering(*rect) : above;
}
