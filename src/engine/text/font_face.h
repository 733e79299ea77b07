#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

// One straight piece of a glyph's contour.
struct GlyphEdge {
    Vec2 from, to;
};

// The pixels of a glyph and the part of the em that they cover.
struct GlyphImage {
    Bitmap pixels;
    Vec2 min{0, 0}, max{0, 0};
};

// One face of an installed font file. All lengths are in ems, y up from the baseline.
class FontFace {
public:
    FontFace(FT_LibraryRec_* library, const std::string& path, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t character) const;
    // A face of coloured pictures (emoji) rather than contours.
    bool IsColored() const;

    hb_font_t* Shaper() const { return _shaper; }
    // The size of one of the shaper's units.
    float ShaperUnit() const { return _shaperUnit; }

    std::vector<GlyphEdge> Contours(uint32_t glyph) const;
    GlyphImage Picture(uint32_t glyph) const;

private:
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    float _shaperUnit = 0;
};
