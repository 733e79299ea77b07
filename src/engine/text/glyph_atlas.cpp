/*
 * Draws a glyph the first time it is asked for and remembers it under its face's address and its
 * id, so a face must stay alive while the atlas is asked about it. Colour faces give sprites;
 * letters are rendered as distance fields and packed into pages, of which only the newest is tried
 * for room.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace {

constexpr int PAGE_SIZE = 1024;

GlyphAtlas::Glyph Emoji(GlyphImage image) {
    if (image.pixels.Empty()) return {};
    return {.picture = Sprite::FromBitmap(std::move(image.pixels)), .bounds = Rect::FromMinMax(image.min, image.max)};
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const FontFace& face, uint32_t id) {
    auto [entry, isNew] = _glyphs.try_emplace({&face, id});
    if (isNew)
        entry->second =
            face.IsColored() ? Emoji(face.Picture(id)) : AddLetter(DistanceField::Render(face.Contours(id)));
    return entry->second;
}

// A field fades to nothing at its border, so neighbours need no gap between them.
GlyphAtlas::Glyph GlyphAtlas::AddLetter(const GlyphImage& field) {
    const int width = field.pixels.Width(), height = field.pixels.Height();
    // Find stores a blank glyph like any other, so it is not rendered again.
    if (field.pixels.Empty() || std::max(width, height) > PAGE_SIZE) return {};

    std::optional<glm::ivec2> corner = _pages.empty() ? std::nullopt : _pages.back().Reserve(width, height);
    if (!corner) {
        _pages.emplace_back(Texture::CreateOnCard(PAGE_SIZE, PAGE_SIZE));
        // The corner is used unchecked below, so an empty page must have room for whatever passed
        // the size test.
        corner = _pages.back().Reserve(width, height);
    }
    Texture& page = *_pages.back().texture;
    page.Write(field.pixels, corner->x, corner->y);
    const Vec2 min(*corner);
    return {.page = &page,
            .uv = Rect::FromMinMax(min / page.Size(), (min + Vec2(width, height)) / page.Size()),
            .bounds = Rect::FromMinMax(field.min, field.max)};
}
