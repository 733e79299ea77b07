#pragma once

#include <span>

#include "engine/text/font_face.h"

// Glyphs are stored as distances to their contour, which stay sharp at any size and give outlines for free.
namespace DistanceField {

constexpr float PIXELS_PER_EM = 56;
// How far from the contour distances are kept, in ems. Outlines can be nearly this wide.
constexpr float REACH = 0.22f;
constexpr Color32 EMPTY{255, 255, 255, 0};

// White pixels whose alpha is 0.5 on the contour, and 0 and 1 at REACH outside and inside it.
GlyphImage Render(std::span<const GlyphEdge> contours);

}  // namespace DistanceField
