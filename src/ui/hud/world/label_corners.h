#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

// Calls `add` with each corner, in the world, of the active canvases and pictures of a label that stands up over the
// world, or of all that are given.
template <class Add>
void ForEachLabelCorner(const std::vector<Ref<Canvas>>& canvases, const std::vector<Ref<SpriteRenderer>>& pictures,
                        const Add& add, bool evenInactive = false) {
    for (const Ref<Canvas>& canvas : canvases) {
        if (!evenInactive && !canvas->gameObject->ActiveInHierarchy()) continue;
        for (const Vec3& corner : RectOf(canvas)->WorldCorners()) add(corner);
    }
    for (const Ref<SpriteRenderer>& picture : pictures) {
        if (!evenInactive && !picture->gameObject->ActiveInHierarchy()) continue;
        const Transform& place = *picture->transform;
        // Taken once: it walks up to the root.
        const Vec3 scale = place.LossyScale();
        const Vec3 across = place.Right() * picture->size.x * scale.x / 2.0f;
        const Vec3 up = place.Up() * picture->size.y * scale.y / 2.0f;
        for (const Vec3& corner : {-across - up, -across + up, across - up, across + up})
            add(place.Position() + corner);
    }
}
