/*
 * Hands out areas of a texture from shelves stacked upwards, each filled from left to right and
 * never given back.
 */
#include "engine/render/atlas_page.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace {

constexpr int SHELF_STEP = 16;

}  // namespace

std::optional<glm::ivec2> AtlasPage::Reserve(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // Shelves that would waste too much height are passed over: a height of 20 rounds up to 32
        // and takes shelves from 32 to below 48.
        return candidate.height >= shelfHeight && candidate.height < shelfHeight * 3 / 2 &&
               candidate.used + width <= texture->Width();
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + shelfHeight > texture->Height()) return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), {top, shelfHeight, 0});
    }
    shelf->used += width;
    return glm::ivec2(shelf->used - width, shelf->y);
}
