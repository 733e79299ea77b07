#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/drawable.h"

// A soft patch of shade on the ground under its object, which turns and scales with it.
class BlobShadow : public Drawable {
public:
    static constexpr int SORTING_ORDER = -100;

    Vec2 size{1, 1};      // Along the object's x and z.
    float roundness = 1;  // 1 is an ellipse; less gives the rounded box that furniture and cars want.
    float opacity = 0.3f;
    // The world height to lie at, for things that hop or fly. Without it the shadow lies at the object's feet.
    std::optional<float> groundHeight;

    BlobShadow() { sortingOrder = SORTING_ORDER; }

    void Draw(DrawList& list, const Camera* camera) override;
};
