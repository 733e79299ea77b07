/*
 * Adds one sprite to the draw list as a plain or sliced rectangle around its pivot, within an
 * optional box on the screen.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace {

// From the camera's pixels, on a plane across its view, to the world.
Mat4 PixelsToWorld(const Camera& camera) {
    constexpr float DEPTH = 10;
    const Vec3 origin = camera.ScreenToWorldPoint({0, 0, DEPTH});
    // The columns are the world steps for one pixel right and one up, the view direction, and the
    // place of pixel (0, 0).
    return {Vec4(camera.ScreenToWorldPoint({1, 0, DEPTH}) - origin, 0),
            Vec4(camera.ScreenToWorldPoint({0, 1, DEPTH}) - origin, 0), Vec4(camera.transform->Forward(), 0),
            Vec4(origin, 1)};
}

}  // namespace

void SpriteRenderer::Draw(DrawList& list, const Camera* camera) {
    if (!sprite) return;
    const bool clips = screenClip.has_value();
    if (clips) {
        const bool inWorld = camera && Space() == DrawSpace::World;
        if (inWorld) list.SetTransform(PixelsToWorld(*camera));
        list.PushClip(*screenClip);
        // The clip was given in screen pixels; the sprite itself is in its object's space.
        if (inWorld) list.SetTransform(transform->LocalToWorld());
    }
    const bool isSliced = drawMode == SpriteDrawMode::Sliced;
    const Vec2 extent = isSliced ? size : sprite->WorldSize();
    // Pivot (0.5, 0.5) and extent (2, 1) give (-1, -0.5) to (1, 0.5).
    const Rect rect = Rect::FromMinMax(-sprite->Pivot() * extent, (1.f - sprite->Pivot()) * extent);
    const Brush brush{.sprite = sprite.get(), .material = material.get(), .tint = color};
    if (isSliced)
        list.AddSlicedRect(rect, brush, 1 / sprite->PixelsPerUnit());
    else
        list.AddRect(rect, brush);
    if (clips) list.PopClip();
}
