/*
 * Enters a graphic in its rectangle's parts, decides whether a touch lands on it, and asks for a
 * new layout when it is enabled, disabled or remeasured.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_to_rect.h"

void Graphic::Awake() { GetRect()->parts.graphic = this; }

void Graphic::OnEnable() { MarkLayoutDirty(); }

void Graphic::OnDisable() { MarkLayoutDirty(); }

float Graphic::EffectiveAlpha() const { return color.a * GroupState::At(*transform).alpha; }

bool Graphic::CatchesTouch(Vec2 screenPoint) const {
    return raycastTarget && CatchesTouchThrough(*this, screenPoint, CameraOfRect(*GetRect()).Get());
}

bool CatchesTouchThrough(const Graphic& graphic, Vec2 screenPoint, const Camera* camera) {
    if (!graphic.raycastTarget) return false;
    const RectTransform& rect = *graphic.GetRect();
    // Negative when the rectangle is too small, which widens it: 30 high with a minTouchLength of
    // 44 gives -7 on each side.
    const Vec2 margin = glm::min(rect.Size() - graphic.minTouchLength, 0.f) / 2.f;
    return RectContains(rect, screenPoint, {margin.x, margin.y}, camera) && graphic.IsRaycastLocationValid(screenPoint);
}

void Graphic::MarkLayoutDirty() {
    const Ref<RectTransform> rect = GetRect();
    if (rect && rect->parts.fitter) Layout::MarkDirty(*rect);
}
