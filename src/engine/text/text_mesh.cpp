/*
 * Turns a laid-out text into quads once and then paints them at any place and in any colour. The
 * constructor sorts letters into batches by page, size, boldness and tag colour, and keeps rules
 * and pictures apart from them. Draw has Paint lay down the shadow, the outline and the face, in
 * this order so that each coat covers the one below, and adds the pictures last, which take only
 * the text's alpha.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/sprite.h"
#include "engine/text/distance_field.h"
#include "engine/text/glyph_atlas.h"

namespace {

// The field's values run from 0 to 1 over this many ems.
constexpr float FIELD_SPAN = 2 * DistanceField::REACH;
// Letters look thin inside an outline, so they take this share of it.
constexpr float OUTLINED_WEIGHT = 0.13f;

Rect Moved(const Rect& rect, Vec2 offset, float margin = 0) {
    return Rect::FromMinMax(rect.Min() + offset - margin, rect.Max() + offset + margin);
}

}  // namespace

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, std::span<const SpritePtr> inlineSprites) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) AddGlyph(glyph, text.styles[glyph.style]);
    for (const TextLayout::Area& rule : layout.rules) {
        const MarkupStyle& style = text.styles[rule.style];
        _rules.push_back({Rect::FromMinMax(rule.min, rule.max), style.size * layout.scale, style.color});
    }
    for (const TextLayout::Area& area : layout.sprites) {
        // An index past the list or an empty pointer leaves the sprite's place in the line blank.
        const size_t index = text.styles[area.style].sprite;
        if (index < inlineSprites.size() && inlineSprites[index]) AddSprite(area, inlineSprites[index]);
    }
}

void TextMesh::AddGlyph(const TextLayout::Glyph& glyph, const MarkupStyle& style) {
    const GlyphAtlas::Glyph& image = PerRun<GlyphAtlas>().Find(*glyph.face, glyph.id);
    const Vec2 min = glyph.origin + image.bounds.Min() * glyph.size;
    const Vec2 max = glyph.origin + image.bounds.Max() * glyph.size;
    if (image.picture) _pictures.push_back({Rect::FromMinMax(min, max), image.picture});
    if (!image.page) return;

    auto letters = std::ranges::find_if(_letters, [&](const Letters& other) {
        return other.page == image.page && other.size == glyph.size && other.bold == style.bold &&
               other.color == style.color;
    });
    if (letters == _letters.end())
        letters = _letters.insert(letters, {image.page, glyph.size, style.bold, style.color, {}});
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        letters->quads.push_back({Vec3(min + (max - min) * corner, 0), image.uv.Min() + image.uv.Size() * corner});
    // One size sets the shadow's distance for the whole text, so letters of mixed sizes cast it
    // equally far.
    _largestSize = std::max(_largestSize, glyph.size);
}

void TextMesh::AddSprite(const TextLayout::Area& area, const SpritePtr& sprite) {
    // The tighter side decides, so the sprite keeps its proportions: 40 by 20 in an area of 20 by
    // 20 is drawn 20 by 10.
    const Vec2 room = (area.max - area.min) / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.0f;
    const Vec2 center = (area.min + area.max) / 2.0f;
    _pictures.push_back({Rect::FromMinMax(center - half, center + half), sprite});
}

void TextMesh::Draw(DrawList& list, Vec2 corner, Color color, const TextMaterial& material) {
    const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };
    // An invisible outline must count as none, or it would still widen the shadow and thicken the
    // face.
    const float outlineWidth = material.outline.color.a > 0 ? material.outline.width : 0;
    if (material.shadow.color.a > 0)
        Paint(list,
              {corner + material.shadow.offset * _largestSize, faded(material.shadow.color), outlineWidth, false});
    if (outlineWidth > 0) Paint(list, {corner, faded(material.outline.color), outlineWidth, false});
    Paint(list, {corner, color, outlineWidth * OUTLINED_WEIGHT, true});
    for (const Picture& picture : _pictures)
        list.AddRect(Moved(picture.rect, corner), {.sprite = picture.sprite.get(), .tint = faded(Color::WHITE)});
}

void TextMesh::Paint(DrawList& list, const Coat& coat) {
    const auto tint = [&](const std::optional<Color>& tagged) {
        // A tag's colour replaces the coat's but still fades with its alpha.
        return coat.takesTagColors && tagged ? tagged->WithAlpha(tagged->a * coat.color.a) : coat.color;
    };
    const float pixelsPerUnit = list.PixelsPerUnit();
    for (const Letters& letters : _letters) {
        // The number of pixels over which the field runs from 0 to 1, so one pixel at the contour
        // changes the value by 1 / sharpness.
        const float sharpness = std::max(1.0f, letters.size * pixelsPerUnit * FIELD_SPAN);
        // In ems. It lowers the contour from the field's middle value: a spread of a quarter of
        // FIELD_SPAN moves it from 0.5 to 0.25.
        const float spread = coat.spread + (letters.bold ? TextShaper::BOLD_WEIGHT : 0);
        // The soft edge must end inside the field, or each letter's whole quad would show.
        const float contour = std::max(0.5f - spread / FIELD_SPAN, 0.5f / sharpness);
        // The stored quads must stay unmoved for the next coat, so a copy is shifted. Being a
        // member, it keeps its memory between batches.
        _movedQuads = letters.quads;
        for (DrawVertex& vertex : _movedQuads) vertex.position += Vec3(coat.offset, 0);
        list.AddQuads(
            _movedQuads,
            {.texture = letters.page, .tint = tint(letters.color), .contour = contour, .sharpness = sharpness});
    }
    for (const Rule& rule : _rules)
        list.AddRect(Moved(rule.rect, coat.offset, coat.spread * rule.size), {.tint = tint(rule.color)});
}
