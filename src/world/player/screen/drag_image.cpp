#include "world/player/screen/drag_image.h"

#include "engine/ui/rect_transform.h"

void DragImage::OnDrag(PointerEvent& event) {
    const Ref<RectTransform> image = imageTransform ? imageTransform : RectOf(*this);
    Vec2 offset =
        (event.position - std::exchange(_downPosition, event.position)) / image->EnclosingCanvas()->ScaleFactor();
    if (horizontal != vertical) offset[horizontal ? AXIS_Y : AXIS_X] = 0;

    // It comes to rest on a limit as soon as one more such step would pass it.
    Vec2 position = image->AnchoredPosition() + offset;
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        const float next = position[axis] + offset[axis];
        if (next < boundMin[axis] || next > boundMax[axis])
            position[axis] = Clamp(next, boundMin[axis], boundMax[axis]);
    }
    image->SetAnchoredPosition(position);
}
