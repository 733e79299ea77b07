#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "engine/render/drawable.h"

enum class SpriteDrawMode {
    Simple,  // At the sprite's own world size.
    Sliced,  // At `size`, with the sprite's border kept.
};

// Shows a sprite in the world, in its object's x-y plane.
class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    MaterialPtr material;
    Color color{1, 1, 1, 1};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};
    // Where set, only what lies within this box on the screen is drawn, in pixels from the bottom left.
    std::optional<Rect> screenClip;

    void Draw(DrawList& list, const Camera* camera) override;
};
