#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"

void Graphic::Awake() { GetRect()->parts.graphic = this; }

void Graphic::OnEnable() { MarkLayoutDirty(); }

void Graphic::OnDisable() { MarkLayoutDirty(); }

float Graphic::EffectiveAlpha() const { return color.a * GroupState::At(*transform).alpha; }

bool Graphic::CatchesTouch(Vec2 screenPoint) const {
    if (!raycastTarget) return false;
    const RectTransform& rect = *GetRect();
    const Vec2 margin = glm::min(rect.Size() - minTouchLength, 0.f) / 2.f;
    return rect.ContainsScreenPoint(screenPoint, {margin.x, margin.y}) && IsRaycastLocationValid(screenPoint);
}

void Graphic::MarkLayoutDirty() {
    const Ref<RectTransform> rect = GetRect();
    if (rect && rect->parts.fitter) Layout::MarkDirty(*rect);
}
