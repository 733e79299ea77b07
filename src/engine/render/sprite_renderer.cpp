#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

void SpriteRenderer::Draw(DrawList& list, const Camera*) {
    if (!sprite) return;
    const bool isSliced = drawMode == SpriteDrawMode::Sliced;
    const Vec2 extent = isSliced ? size : sprite->WorldSize();
    const Rect rect = Rect::FromMinMax(-sprite->Pivot() * extent, (1.f - sprite->Pivot()) * extent);
    const Brush brush{.sprite = sprite.get(), .material = material.get(), .tint = color};
    if (isSliced)
        list.AddSlicedRect(rect, brush, 1 / sprite->PixelsPerUnit());
    else
        list.AddRect(rect, brush);
}
