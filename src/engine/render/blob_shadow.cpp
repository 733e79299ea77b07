#include "engine/render/blob_shadow.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace {

constexpr Color SHADE = Color::Hex(0x2B2350);
// Clear of the floor, and of the rugs and markings on it.
constexpr float LIFT = 0.035f;
// The disc fades towards its rim, so it is drawn larger than the shadow should look.
constexpr float SOFT_MARGIN = 1.3f;

}  // namespace

void BlobShadow::Draw(DrawList& list, const Camera*) {
    const Mat4& pose = transform->LocalToWorld();
    const Vec3 center = WithY(pose[3], groundHeight.value_or(pose[3].y) + LIFT);
    list.SetTransform({Vec4(WithY(pose[0], 0), 0), Vec4(WithY(pose[2], 0), 0), Vec4(Vec::UP, 0), Vec4(center, 1)});

    const SpritePtr disc = Sprite::SoftDisc();
    const Brush brush{.sprite = disc.get(), .tint = SHADE.WithAlpha(opacity)};
    const float cornerSize = std::min(size.x, size.y) * roundness * SOFT_MARGIN;
    const Vec2 half = (roundness >= 1 ? size * SOFT_MARGIN : size + cornerSize * (1 - 1 / SOFT_MARGIN)) / 2.f;
    if (roundness >= 1)
        list.AddRect(Rect::FromMinMax(-half, half), brush);
    else
        list.AddSlicedRect(Rect::FromMinMax(-half, half), brush, cornerSize / disc->Size().x);
}
