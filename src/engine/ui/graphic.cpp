#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"

void Graphic::Awake() { GetRect()->parts.graphic = this; }

void Graphic::OnEnable() { MarkLayoutDirty(); }

void Graphic::OnDisable() { MarkLayoutDirty(); }

float Graphic::EffectiveAlpha() const { return color.a * GroupState::At(*transform).alpha; }

void Graphic::MarkLayoutDirty() {
    const Ref<RectTransform> rect = GetRect();
    if (rect && rect->parts.fitter) Layout::MarkDirty(*rect);
}
