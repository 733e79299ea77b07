/*
 * Turns rectangles, quads and triangles into clip-space vertices and batches of indices. Every
 * shape ends up in AddTriangles, which projects it into `_projected`, drops it if it is out of
 * view or wholly clipped, picks its texture region, shades the projected vertices in place and
 * appends them, whole or cut, to the batch that BatchFor chooses. Begin or BeginScreen comes
 * first, as it resets the transform, the clips and the batches. SetTransform and PushClip act on
 * what is added after them. The scratch vectors are members reused by each call, so a list can't
 * be filled from two threads at once.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"

namespace {

using Vertex = DrawList::Vertex;

constexpr Rect WHOLE_VIEW{-1, -1, 2, 2};
constexpr std::array<uint32_t, 6> QUAD_CORNERS{0, 1, 2, 0, 2, 3};

// Leaves out z and doesn't divide by w, so that the clip edges also work for points behind the
// eye.
Vec3 ScreenPart(const Vec4& clip) { return {clip.x, clip.y, clip.w}; }

float SideOf(const Vec3& edge, const Vertex& vertex) { return glm::dot(edge, ScreenPart(vertex.position)); }

float DoubledArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

// A vertex at or behind the eye has no point on the screen, so the shape then counts as covering
// the whole view: it is not culled, and BatchFor won't move it ahead of another batch. Without
// vertices the width comes out negative, and AddTriangles drops the shape.
Rect FootprintOf(std::span<const Vertex> vertices) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vertex& vertex : vertices) {
        if (vertex.position.w <= 0) return WHOLE_VIEW;
        const Vec2 point = Vec2(vertex.position) / vertex.position.w;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

// Mixing before the division by w keeps the texture right in perspective. The contrast needs no
// mixing, because one brush gives it to all vertices of a shape.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
            Lerp(from.color.ToColor(), to.color.ToColor(), t), from.contrast};
}

// Texels are multiplied by x, then raised by y; (1, 0) leaves them as they are.
Vec2 ContrastOf(const Brush& brush) { return {brush.sharpness, 0.5f - brush.contour * brush.sharpness}; }

// The material, if it needs more than a tint.
const Material* EffectOf(const Material* material) {
    if (!material) return nullptr;
    switch (material->shader) {
        case Shader::Grayscale:
        case Shader::WhiteOut: return material->GetFloat("_EffectAmount") > 0 ? material : nullptr;
        case Shader::Ring:
        case Shader::Hole: return material;
        default: return nullptr;
    }
}

// Where a sliced sprite is cut along one axis: the positions, and the matching shares of the sprite.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// Borders that don't fit are shrunk together: 10 and 10 at scale 1 in a length of 10 get a scale
// of 0.5, so the cuts from 0 are 0, 5, 5, 10 and the middle has no width. The shares of the sprite
// stay as they were.
Cuts CutsOf(float start, float length, float lowBorder, float highBorder, float spriteLength, float scale) {
    const float borders = lowBorder + highBorder;
    // The second test prevents a division by zero when there are no borders and the length is
    // negative.
    if (borders * scale > length && borders > 0) scale = length / borders;
    return {{start, start + lowBorder * scale, start + length - highBorder * scale, start + length},
            {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1}};
}

// Goes round from the low corner by way of (low.x, high.y), the order that QUAD_CORNERS expects,
// with the shared diagonal from low to high.
void WriteQuad(DrawVertex* corners, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh) {
    corners[0] = {{low, 0}, uvLow};
    corners[1] = {{low.x, high.y, 0}, {uvLow.x, uvHigh.y}};
    corners[2] = {{high, 0}, uvHigh};
    corners[3] = {{high.x, low.y, 0}, {uvHigh.x, uvLow.y}};
}

}  // namespace

void DrawList::Begin(const Mat4& viewProjection, Vec2 pixelSize) {
    _viewProjection = _localToClip = viewProjection;
    _pixelSize = pixelSize;
    _depthTested = false;
    _clipEdges.clear();
    _vertices.clear();
    _batchCount = 0;
}

void DrawList::BeginScreen(Vec2 pixelSize) {
    Mat4 projection = glm::ortho(0.f, pixelSize.x, 0.f, pixelSize.y);
    projection[2][2] = 0;  // Whatever is tilted out of the screen's plane still shows.
    Begin(projection, pixelSize);
}

// Starts from `_viewProjection` each time, so a call replaces the last transform and doesn't add
// to it.
void DrawList::SetTransform(const Mat4& localToList) { _localToClip = _viewProjection * localToList; }

// The cross product of two corners in (x, y, w) is the line through them, and the centre tells
// which side to keep, so mirrored transforms work too. Untransformed, the side from (0, 0) to (0,
// 1) gives (-1, 0, 0); the centre (0.5, 0.5) lies at -0.5, so the edge is flipped to (1, 0, 0),
// which keeps x >= 0. The edges are stored after projection, so a later SetTransform doesn't move
// them.
void DrawList::PushClip(const Rect& rect) {
    const auto project = [&](Vec2 point) { return ScreenPart(_localToClip * Vec4(point, 0, 1)); };
    const Vec2 low = rect.Min(), high = rect.Max();
    const std::array corners{project(low), project({low.x, high.y}), project(high), project({high.x, low.y})};
    const Vec3 center = project(rect.Center());
    for (size_t i = 0; i < corners.size(); i++) {
        const ClipEdge edge = glm::cross(corners[i], corners[(i + 1) % corners.size()]);
        const float side = rect.width > 0 && rect.height > 0 ? glm::dot(edge, center) : 0;
        // An empty rectangle, or one seen edge-on, gets an edge whose value is -w, which rejects
        // whatever lies before the eye. It still pushes four edges, as PopClip counts on.
        _clipEdges.push_back(side > 0 ? edge : side < 0 ? -edge : ClipEdge(0, 0, -1));
    }
}

// One clip is four edges. The minimum keeps the subtraction from wrapping round, so popping with
// no clips does nothing.
void DrawList::PopClip() { _clipEdges.resize(_clipEdges.size() - std::min<size_t>(_clipEdges.size(), 4)); }

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                            const Brush& brush) {
    const Color tint = brush.material ? brush.tint * brush.material->color : brush.tint;
    if (indices.empty() || tint.a <= 0) return;

    _projected.clear();
    for (const DrawVertex& vertex : vertices) _projected.push_back({_localToClip * Vec4(vertex.position, 1)});
    const Rect footprint = FootprintOf(_projected);
    bool crossesEdge = false;
    // The negated test also drops a shape whose width is NaN. IsClippedAway only ever raises
    // `crossesEdge`, so it has to start out false.
    if (!(footprint.width > 0 && footprint.Overlaps(WHOLE_VIEW)) || IsClippedAway(_projected, crossesEdge)) return;

    const Material* effect = EffectOf(brush.material);
    SpriteAtlas::Region region{brush.texture};
    if (brush.sprite)
        region = _atlas.Find(*brush.sprite, SpriteDensity(vertices, indices, *brush.sprite));
    else if (!brush.texture && !effect)
        region = _atlas.White();
    Shade(vertices, brush, tint, region.uv);

    // The region tells batches apart only under an effect, whose shader measures its shape within
    // the sprite. Plain sprites from different places in one texture can share a batch.
    Batch& batch = BatchFor(region.texture, effect, effect ? region.uv : Rect{}, footprint);
    batch.sharpened |= ContrastOf(brush) != Vec2(1, 0);
    if (crossesEdge) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            AppendClippedTriangle(_projected.at(indices[i]), _projected.at(indices[i + 1]),
                                  _projected.at(indices[i + 2]), batch);
        return;
    }
    // The indices count from the shape's own first vertex, so they are moved by the number of
    // vertices already in the list.
    const auto base = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), _projected.begin(), _projected.end());
    for (const uint32_t index : indices) batch.indices.push_back(base + index);
}

// The index pattern is the same for every call, so it only grows and a prefix of it is used: two
// quads take 0 1 2 0 2 3 4 5 6 4 6 7. Vertices after the last whole four get no triangle.
void DrawList::AddQuads(std::span<const DrawVertex> vertices, const Brush& brush) {
    const size_t indexCount = vertices.size() / 4 * QUAD_CORNERS.size();
    while (_quadIndices.size() < indexCount) {
        const auto base = static_cast<uint32_t>(_quadIndices.size() / QUAD_CORNERS.size() * 4);
        for (const uint32_t corner : QUAD_CORNERS) _quadIndices.push_back(base + corner);
    }
    AddTriangles(vertices, std::span(_quadIndices).first(indexCount), brush);
}

void DrawList::AddRect(const Rect& rect, const Brush& brush) {
    std::array<DrawVertex, 4> corners;
    WriteQuad(corners.data(), rect.Min(), rect.Max(), Vec2(0), Vec2(1));
    AddQuads(corners, brush);
}

void DrawList::AddSlicedRect(const Rect& rect, const Brush& brush, float borderScale, bool fillCenter) {
    if (!brush.sprite || !brush.sprite->HasBorder()) return AddRect(rect, brush);
    const SpriteBorder& border = brush.sprite->Border();
    const Cuts x = CutsOf(rect.x, rect.width, border.left, border.right, brush.sprite->Size().x, borderScale);
    const Cuts y = CutsOf(rect.y, rect.height, border.bottom, border.top, brush.sprite->Size().y, borderScale);

    std::array<DrawVertex, 9 * 4> corners;
    size_t count = 0;
    for (size_t row = 0; row < 3; row++) {
        for (size_t column = 0; column < 3; column++) {
            const bool isHollow = !fillCenter && row == 1 && column == 1;
            // Skipped cells leave no gap, since `count` moves on only after a quad is written.
            if (isHollow || x.at[column + 1] <= x.at[column] || y.at[row + 1] <= y.at[row]) continue;
            WriteQuad(&corners[count], {x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]},
                      {x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]});
            count += 4;
        }
    }
    AddQuads(std::span(corners).first(count), brush);
}

// Measured at the local origin, as the geometric mean of both axes; a change of w along them is
// ignored. Clip space is 2 wide, hence the half: on a screen 200 pixels wide, one unit is 0.01 in
// clip space, times 100 is 1 pixel. Gives 0 when the origin is not before the eye.
float DrawList::PixelsPerUnit() const {
    const float w = _localToClip[3].w;
    if (w <= 0) return 0;
    const Vec2 toPixels = _pixelSize / (2 * w);
    return std::sqrt(Length(Vec2(_localToClip[0]) * toPixels) * Length(Vec2(_localToClip[1]) * toPixels));
}

// Needs `_projected` to hold the same vertices in the same order.
void DrawList::Shade(std::span<const DrawVertex> vertices, const Brush& brush, Color32 tint, const Rect& region) {
    const bool isAdditive = brush.material && brush.material->shader == Shader::Additive;
    const Vec2 contrast = ContrastOf(brush);
    for (size_t i = 0; i < vertices.size(); i++) {
        Vertex& shaded = _projected[i];
        shaded.uv = region.Min() + vertices[i].uv * region.Size();
        shaded.color = (vertices[i].color * tint).Premultiplied();
        // FlatPass keeps 1 - alpha of the background, so zero alpha adds the colour to it, and
        // additive shapes can share a batch with others. This must follow the premultiplying, or
        // the colour would be lost.
        if (isAdditive) shaded.color.a = 0;
        shaded.contrast = contrast;
    }
}

// Judged by the first triangle with an area, which for a sliced sprite is a corner that is not stretched.
float DrawList::SpriteDensity(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                              const Sprite& sprite) const {
    const auto pixel = [&](size_t i) {
        const Vec4& position = _projected.at(indices[i]).position;
        return Vec2(position) / position.w * _pixelSize / 2.f;
    };
    const auto unit = [&](size_t i) { return vertices[indices[i]].uv * sprite.Size(); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const float pixels = DoubledArea(pixel(i), pixel(i + 1), pixel(i + 2));
        const float units = DoubledArea(unit(i), unit(i + 1), unit(i + 2));
        // The root turns a ratio of areas into one of lengths: 400 pixels over 100 square units is
        // 2 pixels per unit.
        if (pixels > 0 && units > 0) return std::sqrt(pixels / units);
    }
    return 1;
}

// A shape is dropped only if all its vertices lie beyond the same edge. One that passes outside a
// corner is still reported as crossing, and the cutting then leaves nothing of it.
bool DrawList::IsClippedAway(std::span<const Vertex> vertices, bool& crossesEdge) const {
    for (const ClipEdge& edge : _clipEdges) {
        const size_t outside = std::ranges::count_if(vertices, [&](const Vertex& v) { return SideOf(edge, v) < 0; });
        if (outside == vertices.size()) return true;
        crossesEdge |= outside > 0;
    }
    return false;
}

// Cuts the polygon by one edge after another, each working on the last one's result. Cutting can
// add corners, so the outcome is a convex polygon, or nothing.
void DrawList::AppendClippedTriangle(const Vertex& a, const Vertex& b, const Vertex& c, Batch& batch) {
    _polygon.assign({a, b, c});
    for (const ClipEdge& edge : _clipEdges) {
        _clippedPolygon.clear();
        for (size_t i = 0; i < _polygon.size(); i++) {
            const Vertex& from = _polygon[i];
            const Vertex& to = _polygon[(i + 1) % _polygon.size()];
            const float fromSide = SideOf(edge, from), toSide = SideOf(edge, to);
            if (fromSide >= 0) _clippedPolygon.push_back(from);
            // Exactly one end is inside here, so the divisor can't be zero. Sides of 3 and -1 put
            // the new corner at 3 / 4 of the way.
            if ((fromSide >= 0) != (toSide >= 0))
                _clippedPolygon.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        std::swap(_polygon, _clippedPolygon);
    }
    const auto base = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    // A fan from the first corner: five corners give three triangles, and an empty polygon gives
    // none.
    for (uint32_t i = 2; i < _polygon.size(); i++)
        batch.indices.insert(batch.indices.end(), {base, base + i - 1, base + i});
}

// Joining an older batch paints the shape earlier, so the search goes back from the newest and
// stops at the first other batch that it overlaps. The match is tested before the overlap, because
// indices added to the end of a batch are still painted after its earlier ones. The reference
// holds only until the next call, which may move the batches.
DrawList::Batch& DrawList::BatchFor(Texture* texture, const Material* effect, const Rect& region,
                                    const Rect& footprint) {
    for (size_t i = _batchCount; i-- > 0;) {
        Batch& batch = _batches[i];
        if (batch.texture == texture && batch.effect == effect && batch.region == region &&
            batch.depthTested == _depthTested) {
            batch.footprints.push_back(footprint);
            return batch;
        }
        if (std::ranges::any_of(batch.footprints, [&](const Rect& other) { return other.Overlaps(footprint); })) break;
    }

    if (_batchCount == _batches.size()) _batches.emplace_back();
    // The slot may hold a batch of an earlier picture, so each field has to be set again here,
    // including any that is added to Batch.
    Batch& batch = _batches[_batchCount++];
    batch.texture = texture;
    batch.effect = effect;
    batch.region = region;
    batch.depthTested = _depthTested;
    batch.sharpened = false;
    batch.indices.clear();
    batch.footprints.assign(1, footprint);
    return batch;
}
