#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/assets.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Color32 color{255, 255, 255, 255};
    Vec2 uv;  // Read only under a material with a texture.
};

// What a mesh is made from. The triangle (a, b, c) faces along cross(b - a, c - a): clockwise, seen from the front.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // Where in `indices` the second and later submeshes begin. Submesh N is drawn with the renderer's material N.
    std::vector<uint32_t> submeshStarts;
    // Drawn instead at the lowest quality level.
    MeshPtr lowDetail;
    // The rigid parts of a jointed mesh, which a SkinnedMeshRenderer hands to its bones.
    std::vector<MeshPtr> pieces;
};

// Vertex-coloured triangles that never change, shared by every renderer that shows them.
class Mesh {
public:
    // Throws when an index or a submesh lies out of range.
    explicit Mesh(MeshData data);

    static MeshPtr Create(MeshData data);
    // Calls `make` when first looked into, which without a screen is never.
    static MeshPtr Deferred(std::function<MeshData()> make);

    const std::vector<MeshVertex>& Vertices() const { return Data().vertices; }
    const std::vector<uint32_t>& Indices() const { return Data().indices; }
    size_t TriangleCount() const { return Data().indices.size() / 3; }
    const Bounds& LocalBounds() const;
    const MeshPtr& LowDetail() const { return Data().lowDetail; }
    const std::vector<MeshPtr>& Pieces() const { return Data().pieces; }

    size_t SubmeshCount() const { return Data().submeshStarts.size() + 1; }
    std::span<const uint32_t> Submesh(size_t index) const;
    uint64_t Number() const { return _number; }
    // A deferred one is made once first looked into.
    bool IsMade() const { return !_make; }

private:
    const MeshData& Data() const {
        if (_make) [[unlikely]]
            Make();
        return _data;
    }
    void Make() const;

    mutable MeshData _data;
    mutable Bounds _bounds;
    mutable std::function<MeshData()> _make;
    uint64_t _number = NextAssetNumber();
};
