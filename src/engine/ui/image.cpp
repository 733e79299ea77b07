/*
 * Paints a sprite, plain colour or texture into a rectangle by handing shapes to the draw list.
 * Image::Paint settles the area first, then picks the whole picture, a sector for a radial fill,
 * or the whole picture under a clip for a straight one. Sectors and raw textures take their
 * corners as fractions of the rectangle.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace {

// The tighter side sets the scale: 200 by 100 in a 100 by 100 rectangle becomes 100 by 50,
// centred.
Rect FitInside(const Rect& rect, Vec2 proportions) {
    const Vec2 size = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y);
    return Rect::FromMinMax(rect.Center() - size / 2.f, rect.Center() + size / 2.f);
}

DrawVertex VertexAt(const Rect& rect, Vec2 fraction) {
    return {Vec3(rect.Min() + rect.Size() * fraction, 0), fraction};
}

Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
    const Axis axis = method == FillMethod::LeftToRight || method == FillMethod::RightToLeft ? AXIS_X : AXIS_Y;
    // At 200 wide and an amount of 0.25 this is 150, cut from the right for LeftToRight.
    const float hidden = rect.Size()[axis] * (1 - amount);
    Vec2 min = rect.Min(), max = rect.Max();
    if (method == FillMethod::LeftToRight || method == FillMethod::BottomToTop)
        max[axis] -= hidden;
    else
        min[axis] += hidden;
    return Rect::FromMinMax(min, max);
}

// A fan from the centre to the rectangle's edge, with a spoke to each corner that it sweeps over.
void PaintSector(DrawList& list, const Rect& rect, const Brush& brush, float fromDegrees, float toDegrees) {
    static constexpr uint32_t FAN[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<DrawVertex, 7> vertices{VertexAt(rect, Vec2(0.5f))};
    size_t count = 1;
    const auto addSpoke = [&](float degrees) {
        const Vec2 direction(std::sin(degrees * DEG_TO_RAD), std::cos(degrees * DEG_TO_RAD));
        // Stretches the longer component to 0.5, so the spoke ends on the edge: 45 degrees lands
        // on the corner (1, 1).
        const float toEdge = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        vertices.at(count++) = VertexAt(rect, 0.5f + direction * toEdge);
    };

    addSpoke(fromDegrees);
    // Starts at the first corner past fromDegrees, 45 for 0 and 135 for 45, so a start on a corner
    // is not doubled. A sweep of up to 360 degrees passes at most four, which with the centre and
    // the two end spokes fills the seven vertices.
    for (float corner = std::floor((fromDegrees + 45) / 90) * 90 + 45; corner < toDegrees; corner += 90)
        addSpoke(corner);
    addSpoke(toDegrees);
    list.AddTriangles({vertices.data(), count}, {FAN, (count - 2) * 3}, brush);
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    MarkLayoutDirty();
}

void Image::SetNativeSize() {
    if (_sprite) GetRect()->SetSize(_sprite->Size());
}

void Image::Paint(DrawList& list, const Rect& rect, Color tint) {
    const float amount = type == ImageType::Filled ? Clamp01(fillAmount) : 1;
    if (!(amount > 0) || rect.width <= 0 || rect.height <= 0) return;

    const Brush brush{.sprite = _sprite.get(), .material = material.get(), .tint = tint};
    const bool sliced = _sprite && _sprite->HasBorder();
    const Rect area = _sprite && preserveAspect && !sliced ? FitInside(rect, _sprite->Size()) : rect;
    const auto paintWhole = [&] { sliced ? list.AddSlicedRect(area, brush, borderScale) : list.AddRect(area, brush); };

    if (amount == 1) {
        paintWhole();
    } else if (fillMethod == FillMethod::Clockwise) {
        PaintSector(list, area, brush, fillStartAngle, fillStartAngle + 360 * amount);
    } else if (fillMethod == FillMethod::CounterClockwise) {
        // The sector runs clockwise up to the start angle: 0.25 from 0 paints -90 to 0, the top
        // left quarter.
        PaintSector(list, area, brush, fillStartAngle - 360 * amount, fillStartAngle);
    } else {
        // Painting into the smaller rectangle instead would squeeze the picture.
        list.PushClip(FilledPart(area, fillMethod, amount));
        paintWhole();
        list.PopClip();
    }
}

float Image::PreferredWidth() { return _sprite ? _sprite->Size().x : 0; }

float Image::PreferredHeight() { return _sprite ? _sprite->Size().y : 0; }

void RawImage::Paint(DrawList& list, const Rect& rect, Color tint) {
    if (!texture) return;
    std::array quad{VertexAt(rect, {0, 0}), VertexAt(rect, {0, 1}), VertexAt(rect, {1, 1}), VertexAt(rect, {1, 0})};
    // Until here uv is a fraction of the rectangle: with a uvRect from 0.5 to 1 across, 0 becomes
    // 0.5.
    for (DrawVertex& vertex : quad) vertex.uv = uvRect.Min() + uvRect.Size() * vertex.uv;
    list.AddQuads(quad, {.texture = texture.get(), .material = material.get(), .tint = tint});
}
