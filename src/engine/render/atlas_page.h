#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/assets.h"

// A texture that is filled with small pictures, shelf by shelf.
class AtlasPage {
public:
    explicit AtlasPage(TexturePtr texture) : texture(std::move(texture)) {}

    // The bottom left corner of a free area, if there is one.
    std::optional<glm::ivec2> Reserve(int width, int height);

    TexturePtr texture;

private:
    struct Shelf {
        int y, height, used;
    };

    std::vector<Shelf> _shelves;
};
