/*
 * Turns the straight edges of a glyph into a bitmap of signed distances. Render frames the
 * contours with a margin, then hands each edge to a Grid twice: once to lower the distances of the
 * pixels near it, once to note where rows cross it. Pixels joins the two afterwards, distance for
 * size and winding for sign. The contours must be closed, or a row's winding would not come back
 * to 0.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace DistanceField {
namespace {

constexpr float REACH_PIXELS = REACH * PIXELS_PER_EM;

// Pixel (x, y) is sampled at the point (x, y) of the edges' space.
struct Grid {
    int width, height;
    std::vector<float> squaredDistance = std::vector<float>(width * height, REACH_PIXELS* REACH_PIXELS);
    // By how much the winding number changes between a pixel and its left neighbour.
    std::vector<int> crossings = std::vector<int>(width * height, 0);

    void AddDistances(const GlyphEdge& edge) {
        const Vec2 along = edge.to - edge.from;
        // The lower bound keeps an edge of no length from dividing by zero: t comes out 0 and the
        // distance is to its point.
        const float inverseLength = 1 / std::max(along.x * along.x + along.y * along.y, 1e-12f);
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - REACH_PIXELS), 0);
        const glm::ivec2 last =
            glm::min(glm::ivec2(glm::max(edge.from, edge.to) + REACH_PIXELS), {width - 1, height - 1});
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                float dx = static_cast<float>(x) - edge.from.x, dy = static_cast<float>(y) - edge.from.y;
                const float t = std::clamp((dx * along.x + dy * along.y) * inverseLength, 0.0f, 1.0f);
                dx -= along.x * t;
                dy -= along.y * t;
                float& nearest = squaredDistance[y * width + x];
                nearest = std::min(nearest, dx * dx + dy * dy);
            }
        }
    }

    void AddCrossings(const GlyphEdge& edge) {
        const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
        // Half open, so a corner where one edge carries on from another counts once, and a level
        // edge covers no row, which keeps the division below from being by zero. An edge from y
        // 2.5 up to 5 marks rows 3 and 4.
        for (float y = std::ceil(low); y < high; ++y) {
            const float x = std::lerp(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
            crossings[static_cast<int>(y) * width + static_cast<int>(std::ceil(x))] += edge.to.y > edge.from.y ? 1 : -1;
        }
    }

    Bitmap Pixels() const {
        Bitmap bitmap(width, height, EMPTY);
        for (int y = 0; y < height; ++y) {
            int winding = 0;
            for (int i = y * width; i < (y + 1) * width; ++i) {
                winding += crossings[i];
                // The cap set at the start keeps this within -1 and 1, so alpha fits a byte: 255
                // at full reach inside, 128 on the contour, 64 at half the reach outside.
                const float inside = std::sqrt(squaredDistance[i]) / REACH_PIXELS * (winding != 0 ? 1.0f : -1.0f);
                bitmap.Pixels()[i].a = static_cast<uint8_t>(std::lround((inside + 1) / 2 * 255));
            }
        }
        return bitmap;
    }
};

}  // namespace

GlyphImage Render(std::span<const GlyphEdge> contours) {
    if (contours.empty()) return {};
    Vec2 low = contours.front().from, high = low;
    for (const GlyphEdge& edge : contours) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    low = glm::floor((low - REACH) * PIXELS_PER_EM);
    high = glm::ceil((high + REACH) * PIXELS_PER_EM);

    Grid grid{static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)};
    // Pixels are sampled at their centres: pixel 0 stands for the em point (low + 0.5) /
    // PIXELS_PER_EM.
    const auto toGrid = [&](Vec2 em) { return em * PIXELS_PER_EM - low - 0.5f; };
    for (const GlyphEdge& contour : contours) {
        const GlyphEdge edge{toGrid(contour.from), toGrid(contour.to)};
        grid.AddDistances(edge);
        grid.AddCrossings(edge);
    }
    return {grid.Pixels(), low / PIXELS_PER_EM, high / PIXELS_PER_EM};
}

}  // namespace DistanceField
