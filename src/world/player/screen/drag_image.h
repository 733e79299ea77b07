#pragma once

#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"

// Lets the player drag a picture within limits.
class DragImage : public Component, public DragHandler {
public:
    // Its own rectangle when left empty.
    Ref<RectTransform> imageTransform;
    bool horizontal = true, vertical = true;
    // Of the anchored position.
    Vec2 boundMin{0}, boundMax{0};

    void OnDragPossible(PointerEvent& event) override { _downPosition = event.position; }
    void OnDrag(PointerEvent& event) override;

private:
    Vec2 _downPosition{0};
};
