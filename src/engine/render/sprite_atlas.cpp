/*
 * Paints sprites on demand and packs them into shared pages. Find rounds the wanted density to a
 * power of two, looks up the sprite at that fineness, and on a miss paints it and has Add place it
 * on the first page with room. Regions hold plain pointers to textures that the pages own, so
 * Trim, which drops everything at once, ends them all.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr size_t MAX_PAGES = 4;
constexpr float MIN_SPRITE_PIXELS = 32;
constexpr float MAX_SPRITE_PIXELS = 1024;
// A sprite may be stretched by this much before it is painted again at twice the size.
constexpr float STRETCH_TOLERANCE = 1.12f;

// The power of two by which the sprite's size is multiplied.
int FinenessFor(const Sprite& sprite, float density) {
    const float longSide = std::max({sprite.Size().x, sprite.Size().y, 1.f});
    // A 100 x 50 sprite at density 3 has coarsest -1, finest 3 and wanted 2, so it is painted at
    // 400 x 200. The cap of 1024 pixels also keeps a padded sprite smaller than a page.
    const float coarsest = std::min(std::ceil(std::log2(MIN_SPRITE_PIXELS / longSide)), 0.f);
    const float finest = std::floor(std::log2(MAX_SPRITE_PIXELS / longSide));
    const float wanted = density > 0 ? std::ceil(std::log2(density / STRETCH_TOLERANCE)) : coarsest;
    return static_cast<int>(std::min(std::max(wanted, coarsest), finest));
}

// Repeats the outermost pixels, so that filtering never reaches a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
    Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int y = 0; y < padded.Height(); y++)
        for (int x = 0; x < padded.Width(); x++)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.Width() - 1), std::clamp(y - 1, 0, bitmap.Height() - 1));
    return padded;
}

}  // namespace

SpriteAtlas::Region SpriteAtlas::Find(const Sprite& sprite, float density) {
    const int fineness = FinenessFor(sprite, density);
    Entry& entry = _entries[{&sprite, fineness}];
    // True for a new entry, and for one whose sprite has died and left its address to another.
    if (entry.sprite.expired()) {
        const glm::ivec2 size = glm::max(glm::round(sprite.Size() * std::exp2(static_cast<float>(fineness))), 1.f);
        // Should painting throw, the sprite stays a plain patch and is reported once.
        entry = {sprite.weak_from_this(), White()};
        entry.region = Add(sprite.Paint(size.x, size.y).Resized(size.x, size.y));
    }
    return entry.region;
}

SpriteAtlas::Region SpriteAtlas::White() {
    if (!_white.texture) {
        const Region patch = Add(Bitmap(2, 2, {255, 255, 255, 255}));
        // Shrunk to the patch's centre, so that filtering reads nothing but white.
        _white = {patch.texture, Rect::FromMinMax(patch.uv.Center(), patch.uv.Center())};
    }
    return _white;
}

void SpriteAtlas::Trim() {
    // Assigned in place, so references to the atlas itself stay good.
    if (_pages.size() > MAX_PAGES) *this = {};
}

SpriteAtlas::Region SpriteAtlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = WithGutter(bitmap);
    for (size_t index = 0;; index++) {
        if (index == _pages.size()) _pages.emplace_back(Texture::CreateOnCard(PAGE_SIZE, PAGE_SIZE));
        AtlasPage& page = _pages[index];
        if (const auto corner = page.Reserve(padded.Width(), padded.Height())) {
            page.texture->Write(padded, corner->x, corner->y);
            // Skips the gutter: a picture 64 wide at corner 0 spans 1/2048 to 65/2048.
            const Vec2 low = *corner + 1;
            const Vec2 high = low + Vec2(bitmap.Width(), bitmap.Height());
            return {page.texture.get(), Rect::FromMinMax(low / page.texture->Size(), high / page.texture->Size())};
        }
    }
}
