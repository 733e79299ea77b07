/*
 * Paints words into a bitmap pixel by pixel, from distance fields rendered for the one call.
 * PaintText lays the text out in a box of the bitmap's size, so a layout unit is a pixel and row 0
 * is the bottom. PaintGlyph then samples each glyph's field and blends the result over what the
 * canvas already holds.
 */
#include "engine/text/text_picture.h"

#include <algorithm>
#include <map>

#include "engine/core/runtime.h"
#include "engine/text/distance_field.h"
#include "engine/text/text_layout.h"

namespace {

constexpr float SMALLEST_SCALE = 0.5f;

// The distance field's value between its pixels, in ems from the contour, positive inside.
float DistanceAt(const GlyphImage& field, Vec2 em) {
    // A field pixel's value belongs to its centre, hence the half: 2.5 pixels from the edge is
    // exactly pixel 2. Outside the field the nearest edge pixel's value holds.
    const Vec2 at = (em - field.min) * DistanceField::PIXELS_PER_EM - 0.5f;
    const glm::ivec2 last(field.pixels.Width() - 1, field.pixels.Height() - 1);
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(at)), glm::ivec2(0), last);
    const glm::ivec2 high = glm::min(low + 1, last);
    const Vec2 share = glm::clamp(at - Vec2(low), 0.0f, 1.0f);
    const auto alpha = [&](int x, int y) { return field.pixels.At(x, y).a / 255.0f; };
    const float value = std::lerp(std::lerp(alpha(low.x, low.y), alpha(high.x, low.y), share.x),
                                  std::lerp(alpha(low.x, high.y), alpha(high.x, high.y), share.x), share.y);
    return (value * 2 - 1) * DistanceField::REACH;
}

// Straight alpha, `top` over `bottom`.
Color32 Over(Color top, Color32 bottom) {
    const Color under = bottom.ToColor();
    const float alpha = top.a + under.a * (1 - top.a);
    // Both layers are clear here, and mix would divide by zero.
    if (alpha <= 0) return bottom;
    // An alpha of 0.5 over 0.5 gives 0.75, of which the front brings 0.5 and the back 0.25, so
    // they weigh 2/3 and 1/3.
    const auto mix = [&](float front, float back) { return (front * top.a + back * under.a * (1 - top.a)) / alpha; };
    return Color{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), alpha};
}

void PaintGlyph(Bitmap& canvas, const GlyphImage& field, const TextLayout::Glyph& glyph, const TextPicture& look) {
    const float outline = look.outline.width;
    const Vec2 low = glyph.origin + (field.min + outline) * glyph.size;
    const Vec2 high = glyph.origin + (field.max - outline) * glyph.size;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(glm::min(low, high))), 0);
    const glm::ivec2 last =
        glm::min(glm::ivec2(glm::ceil(glm::max(low, high))), glm::ivec2(canvas.Width() - 1, canvas.Height() - 1));
    // Half a pixel of either side of the contour is blended.
    const float pixel = 1 / glyph.size;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) {
            const float distance = DistanceAt(field, (Vec2(x, y) + 0.5f - glyph.origin) / glyph.size);
            // The distance in pixels plus a half is the share of the pixel that is covered: 0.5 on
            // the contour, 0.25 a quarter of a pixel outside it.
            const float letter = std::clamp(distance / pixel + 0.5f, 0.0f, 1.0f);
            const float rim = std::clamp((distance + outline) / pixel + 0.5f, 0.0f, 1.0f);
            if (rim <= 0) continue;
            // The rim covers letter and outline together, so one colour turns into the other
            // inside it and no background shows between them.
            const Color face = outline > 0 ? look.outline.color * (1 - letter) + look.color * letter : look.color;
            canvas.At(x, y) = Over(face.WithAlpha(face.a * (outline > 0 ? rim : letter)), canvas.At(x, y));
        }
}

}  // namespace

Bitmap PaintText(std::string_view text, const FontAsset& font, const TextPicture& look, int width, int height) {
    const ShapedText shaped = PerRun<TextShaper>().Shape(ParseMarkup(text, look.fontSize, false), font);
    const TextBox box{.size = {width, height}, .smallestScale = SMALLEST_SCALE};
    const TextLayout layout = LayOutText(shaped, box);
    Bitmap canvas(width, height);
    std::map<std::pair<const FontFace*, uint32_t>, GlyphImage> fields;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.face->IsColored()) continue;
        // Glyph ids are numbered per face, so the face is part of the key. A repeated letter
        // reuses its field.
        auto [found, isNew] = fields.try_emplace({glyph.face, glyph.id});
        if (isNew) found->second = DistanceField::Render(glyph.face->Contours(glyph.id));
        // A field without pixels would leave DistanceAt no last pixel to clamp to.
        if (!found->second.pixels.Empty()) PaintGlyph(canvas, found->second, glyph, look);
    }
    return canvas;
}
