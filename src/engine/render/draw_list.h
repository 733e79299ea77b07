#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/assets.h"

class SpriteAtlas;

struct DrawVertex {
    Vec3 position;
    Vec2 uv;  // 0 to 1 across the brush's sprite or texture, from the bottom left.
    Color32 color{255, 255, 255, 255};
};

// What triangles are filled with: a sprite, else a texture, else plain colour.
struct Brush {
    const Sprite* sprite = nullptr;
    Texture* texture = nullptr;
    const Material* material = nullptr;
    Color tint{1, 1, 1, 1};
    // For white textures whose alpha is a distance field: coverage is (alpha - contour) * sharpness + 0.5. An edge
    // one pixel soft has a sharpness of 1 / (the change of alpha from one screen pixel to the next).
    float contour = 0.5f;
    float sharpness = 1;
};

// Flat triangles in painting order, gathered afresh for each picture. They are clipped and culled as they come, and
// join an earlier batch of their kind whenever nothing drawn since overlaps them, so add a label or a picture in one
// call. Needs no graphics card.
class DrawList {
public:
    struct Vertex {
        Vec4 position;  // In clip space.
        Vec2 uv;
        Color32 color;  // Premultiplied.
        Vec2 contrast;  // Texels are multiplied by x, then raised by y.
    };

    struct Batch {
        Texture* texture = nullptr;
        const Material* effect = nullptr;  // Null for plain painting.
        Rect region;                       // With an effect: where the sprite lies in the texture.
        bool depthTested = false;
        // Some of its triangles sharpen their texels (a distance field's edges): the others take them as they are.
        bool sharpened = false;
        std::vector<uint32_t> indices;
        std::vector<Rect> footprints;
    };

    explicit DrawList(SpriteAtlas& atlas) : _atlas(atlas) {}

    // Empties the list, for a target of `pixelSize` that is seen through `viewProjection`.
    void Begin(const Mat4& viewProjection, Vec2 pixelSize);
    // The same for positions in pixels from the target's bottom left.
    void BeginScreen(Vec2 pixelSize);

    // From the positions given below to the list's space: the world, or screen pixels.
    void SetTransform(const Mat4& localToList);
    void SetDepthTested(bool tested) { _depthTested = tested; }
    // Clips to `rect`, in the space of the present transform, and to the clips already pushed.
    void PushClip(const Rect& rect);
    void PopClip();
    void ClearClips() { _clipEdges.clear(); }

    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, const Brush& brush);
    // Every four vertices go round one quad.
    void AddQuads(std::span<const DrawVertex> vertices, const Brush& brush);
    void AddRect(const Rect& rect, const Brush& brush);
    // Keeps the sprite's border at `borderScale` local units for each sprite unit, or less where it would not fit.
    void AddSlicedRect(const Rect& rect, const Brush& brush, float borderScale = 1, bool fillCenter = true);

    // How many pixels of the target one local unit covers under the present transform.
    float PixelsPerUnit() const;

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    // A point on the screen is kept while dot(edge, (x, y, w)) >= 0.
    using ClipEdge = Vec3;

    void Shade(std::span<const DrawVertex> vertices, const Brush& brush, Color32 tint, const Rect& region);
    float SpriteDensity(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                        const Sprite& sprite) const;
    bool IsClippedAway(std::span<const Vertex> vertices, bool& crossesEdge) const;
    void AppendClippedTriangle(const Vertex& a, const Vertex& b, const Vertex& c, Batch& batch);
    Batch& BatchFor(Texture* texture, const Material* effect, const Rect& region, const Rect& footprint);

    SpriteAtlas& _atlas;
    Mat4 _viewProjection{1};
    Mat4 _localToClip{1};
    Vec2 _pixelSize;
    bool _depthTested = false;
    std::vector<ClipEdge> _clipEdges;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;  // Those from `_batchCount` on are kept for their memory.
    size_t _batchCount = 0;

    std::vector<Vertex> _projected;
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _clippedPolygon;
    std::vector<uint32_t> _quadIndices;
};
