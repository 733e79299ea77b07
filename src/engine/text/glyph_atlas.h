#pragma once

#include <map>
#include <vector>

#include "engine/render/atlas_page.h"
#include "engine/text/font_face.h"

// Holds every glyph that has been drawn in this run, once for all sizes.
class GlyphAtlas {
public:
    struct Glyph {
        // A letter is a distance field on a page and an emoji is a sprite. A blank glyph has neither.
        Texture* page = nullptr;
        SpritePtr picture;
        Rect uv{0, 0, 1, 1};
        // In ems from the glyph's origin.
        Rect bounds;
    };

    const Glyph& Find(const FontFace& face, uint32_t id);

private:
    Glyph AddLetter(const GlyphImage& field);

    std::vector<AtlasPage> _pages;
    std::map<std::pair<const FontFace*, uint32_t>, Glyph> _glyphs;
};
