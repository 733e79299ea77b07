#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/text/text_shaper.h"

// The room that a text has and how it may adapt to it.
struct TextBox {
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    Vec2 size{UNLIMITED, UNLIMITED};
    // Where the text sits: (0, 0) is the bottom left and (1, 1) the top right.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    bool ellipsis = false;
    // The text shrinks as far as this fraction of its size in order to fit.
    float smallestScale = 1;
    float lineSpacing = 1;
};

// A text placed in its box. The origin is the box's bottom left corner, y up.
struct TextLayout {
    struct Glyph {
        const FontFace* face;
        uint32_t id;
        Vec2 origin;
        float size;
        int style;
    };
    // An inline sprite, an underline or strike-through, or the part of a link that lies on one line.
    struct Area {
        Vec2 min, max;
        int style;
    };

    std::vector<Glyph> glyphs;
    std::vector<Area> sprites, rules, links;
    int lineCount = 0;
    float scale = 1;
    // The text is wider or taller than its box, was cut short, or had to break inside a word.
    bool overflows = false;
};

TextLayout LayOutText(const ShapedText& text, const TextBox& box);

// The room that the text takes at its full size when it is wrapped to the box's width.
Vec2 MeasureText(const ShapedText& text, const TextBox& box);
