#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

class Studio;

// Many pictures side by side, each over its caption.
class ContactSheet {
public:
    void Add(std::string caption, const Bitmap& picture);
    // As many pages as it takes.
    std::vector<Bitmap> Print(Studio& studio) const;

private:
    struct Cell {
        std::string caption;
        Bitmap picture;
        glm::ivec2 topLeft;  // Measured downwards.
    };

    struct Page {
        std::vector<Cell> cells;
        glm::ivec2 size{0};
    };

    static Bitmap Print(const Page& page, Studio& studio);

    std::vector<Page> _pages;
    glm::ivec2 _next{0};
};
