#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

// The quads of a laid-out text. They hold for any colour, outline and magnification.
class TextMesh {
public:
    TextMesh(const ShapedText& text, const TextLayout& layout, std::span<const SpritePtr> inlineSprites);

    // Paints with the bottom left corner of the text's box at `corner`.
    void Draw(DrawList& list, Vec2 corner, Color color, const TextMaterial& material);

private:
    // The letters that can be painted with one brush.
    struct Letters {
        Texture* page;
        float size;
        bool bold;
        std::optional<Color> color;
        std::vector<DrawVertex> quads;
    };

    struct Rule {
        Rect rect;
        float size;
        std::optional<Color> color;
    };

    struct Picture {
        Rect rect;
        SpritePtr sprite;
    };

    // One coat of paint over all letters and rules: the shadow, the outline or the face.
    struct Coat {
        Vec2 offset;
        Color color;
        float spread;
        bool takesTagColors;
    };

    void AddGlyph(const TextLayout::Glyph& glyph, const MarkupStyle& style);
    void AddSprite(const TextLayout::Area& area, const SpritePtr& sprite);
    void Paint(DrawList& list, const Coat& coat);

    std::vector<Letters> _letters;
    std::vector<Rule> _rules;
    std::vector<Picture> _pictures;
    float _largestSize = 0;
    std::vector<DrawVertex> _movedQuads;
};
