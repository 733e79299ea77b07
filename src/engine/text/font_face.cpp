/*
 * Opens one face of a font file in both FreeType and HarfBuzz and reads its glyphs in ems.
 * Contours has FreeType walk an outline through the Flattener's callbacks, which collect straight
 * edges; Picture copies a colour bitmap instead. Both load into the face's single glyph slot, so
 * each load replaces what the last one left there, and both return something empty when the glyph
 * is not of their kind.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Turns the curves of an outline into short straight edges.
struct Flattener {
    static constexpr int CURVE_STEPS = 6;

    float unit;
    Vec2 pen{0, 0};
    std::vector<GlyphEdge> edges;

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * unit; }

    void LineTo(Vec2 to) {
        if (to != pen) edges.push_back({pen, to});
        pen = to;
    }

    template <size_t N>
    void CurveThrough(const std::array<Vec2, N>& controls) {
        for (int step = 1; step < CURVE_STEPS; ++step) {
            const float t = static_cast<float>(step) / CURVE_STEPS;
            // Blends neighbouring points until one is left, which lies on the curve. For (0, 0),
            // (1, 2), (2, 0) at step 3, t is 0.5: the points become (0.5, 1), (1.5, 1), then (1,
            // 1).
            auto points = controls;
            for (size_t order = N - 1; order > 0; --order)
                for (size_t i = 0; i < order; ++i) points[i] += (points[i + 1] - points[i]) * t;
            LineTo(points[0]);
        }
        // The end is used as given, not computed, so that the next piece starts exactly there and
        // the contour closes.
        LineTo(controls.back());
    }

    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    static int Move(const FT_Vector* to, void* self) {
        Of(self).pen = Of(self).Point(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* self) {
        Of(self).LineTo(Of(self).Point(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
        Flattener& f = Of(self);
        f.CurveThrough(std::array{f.pen, f.Point(control), f.Point(to)});
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        Flattener& f = Of(self);
        f.CurveThrough(std::array{f.pen, f.Point(first), f.Point(second), f.Point(to)});
        return 0;
    }
};

Color32 FromPremultipliedBgra(const uint8_t* pixel) {
    const uint8_t alpha = pixel[3];
    const auto straight = [&](int channel) {
        // Undoes the multiplication by alpha: 100 at alpha 128 becomes 199. Clear pixels divide by
        // 1, and a channel above its alpha stops at 255.
        return static_cast<uint8_t>(std::min(255, pixel[channel] * 255 / std::max<int>(alpha, 1)));
    };
    return {straight(2), straight(1), straight(0), alpha};
}

}  // namespace

FontFace::FontFace(FT_LibraryRec_* library, const std::string& path, int index) {
    if (FT_New_Face(library, path.c_str(), index, &_face) != 0) throw std::runtime_error("Cannot read font " + path);
    // Bitmap glyphs need one of the face's fixed sizes chosen before they are loaded. IsColored
    // has made sure that there is a first one.
    if (IsColored()) FT_Select_Size(_face, 0);

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, index);
    _shaper = hb_font_create(face);
    _shaperUnit = 1.0f / static_cast<float>(hb_face_get_upem(face));
    // The font keeps its own reference to the face, and the face to the blob, so these can go at
    // once.
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

bool FontFace::IsColored() const { return FT_HAS_COLOR(_face) && FT_HAS_FIXED_SIZES(_face); }

std::vector<GlyphEdge> FontFace::Contours(uint32_t glyph) const {
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) != 0 || _face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    Flattener flattener{.unit = 1.0f / _face->units_per_EM, .edges = {}};
    FT_Outline_Decompose(&_face->glyph->outline, &steps, &flattener);
    return std::move(flattener.edges);
}

GlyphImage FontFace::Picture(uint32_t glyph) const {
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = _face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    const float pixel = 1.0f / _face->size->metrics.y_ppem;
    // bitmap_top is the height of the top row above the baseline, so taking off the rows gives the
    // bottom edge: 101 - 128 is 27 pixels below it.
    const Vec2 min = Vec2(slot->bitmap_left, slot->bitmap_top - height) * pixel;
    GlyphImage image{Bitmap(width, height), min, min + Vec2(width, height) * pixel};
    // FreeType's first row is the top one and the image's first is the bottom, hence the flip. The
    // pitch is in bytes and may exceed four times the width.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.At(x, height - 1 - y) = FromPremultipliedBgra(bitmap.buffer + y * bitmap.pitch + x * 4);
    return image;
}
