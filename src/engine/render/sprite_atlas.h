#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "engine/render/atlas_page.h"

class Bitmap;

// Keeps the sprites that have been drawn side by side in a few large textures, so that they batch. A sprite is kept at
// each fineness that it was needed at.
class SpriteAtlas {
public:
    struct Region {
        Texture* texture = nullptr;
        Rect uv{0, 0, 1, 1};
    };

    // `density` is the number of pixels that a sprite unit covers. Valid until the next Trim.
    Region Find(const Sprite& sprite, float density);
    Region White();

    // Starts afresh once stale sprites have filled too many pages. Call between pictures.
    void Trim();

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        Region region;
    };

    Region Add(const Bitmap& bitmap);

    std::vector<AtlasPage> _pages;
    std::map<std::pair<const Sprite*, int>, Entry> _entries;
    Region _white;
};
