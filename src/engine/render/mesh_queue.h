#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

class MeshRenderer;

// What the triangles of one draw call must have in common.
struct MeshStyle {
    bool givesWay = false;  // Drawn after the figures, nowhere that one is seen. First, so that such kinds sort last.
    bool blended = false;
    bool additive = false;
    bool lit = true;
    bool doubleSided = false;
    bool mirrored = false;
    bool rim = false;     // An outlined mesh once more, pushed outwards.
    bool marks = false;   // Marks where something nearer covers it, and paints nothing.
    bool behind = false;  // Only where it was marked, as a flat see-through silhouette.
    bool seen = false;    // A figure or what it carries, as it is drawn first: marks where it is seen.
    bool again = false;   // Once more where it is seen, a little nearer, over the flat pictures beneath it.
    Texture* texture = nullptr;
    const Material* effect = nullptr;  // Set when its named properties matter.

    bool operator==(const MeshStyle&) const = default;
    // By the numbers of the texture and the effect rather than their addresses, so that the draws come in the same
    // order in every run.
    std::strong_ordering operator<=>(const MeshStyle& other) const;
};

// Turns the meshes in one view into few draw calls. Copies of a mesh are instanced; as a crowd brings more kinds of
// mesh than there are calls to spend, the kinds with the fewest vertices are merged. Needs no graphics card.
class MeshQueue {
public:
    struct Instance {
        std::array<Vec4, 3> rows{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
        Color32 tint = Color::WHITE;
    };

    struct Draw {
        MeshStyle style;
        const MeshPtr* mesh = nullptr;  // Null for the merged triangles.
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t firstInstance = 0;
        uint32_t instanceCount = 1;
    };

    void Begin(const Mat4& viewProjection, bool lowDetail);
    // Skips what is out of view. The renderer and its pose must stay as they are until the draws are made.
    void Add(const MeshRenderer& renderer);
    void Add(const MeshRenderer& renderer, const Mat4& pose);
    void Finish();

    // Opaque ones first: all but the figures that show through, what they carry and what gives way to them; where the
    // figures are hidden by those, which is then marked; then the figures with what they carry, which mark where they
    // are seen; then what gives way round them. Then the see-through ones from far to near; then what shows through
    // once more where it is seen, and as a silhouette where it was marked.
    std::span<const Draw> Draws() const { return _draws; }
    // Those that go under the flat pictures beneath what shows through, and those that go over them.
    std::span<const Draw> UnderFigures() const { return Draws().first(_figuresBegin); }
    std::span<const Draw> Figures() const { return Draws().subspan(_figuresBegin); }
    std::span<const Instance> Instances() const { return _instances; }
    std::span<const MeshVertex> MergedVertices() const { return _mergedVertices; }
    // Counts the frames whose merged vertices differ from the frame before's, which are otherwise the same bit for
    // bit: most of what is merged stands still.
    uint64_t MergedChanges() const { return _mergedChanges; }
    std::span<const uint32_t> MergedIndices() const { return _mergedIndices; }

private:
    struct Item {
        MeshStyle style;
        const MeshPtr* mesh;
        std::span<const uint32_t> indices;
        const Mat4* pose;
        Color32 tint;
        float depth;
        // Its vertices in place, the same for each item of one renderer's submeshes in one tint and each time that
        // they are drawn, which are merged once.
        uint32_t placement;
    };

    using Kind = std::span<const Item>;

    bool IsInView(const Bounds& bounds, const Mat4& pose) const;
    void GroupIntoKinds();
    size_t LeastWeightToInstance();
    void AddInstanced(Kind kind);
    uint32_t PlacementOf(size_t firstOfRenderer, const Item& item);
    void AddMerged(const Item& item);
    // Puts the item's vertices at the end of the merged ones, and says where they begin.
    uint32_t Place(const Item& item);
    // Once this frame's merged vertices part from the frame before's, which lie in place up to `end`.
    void LeavePlace(size_t end);

    Mat4 _viewProjection{1};
    std::array<Vec4, 6> _planes;
    bool _lowDetail = false;

    std::vector<Item> _opaque;
    std::vector<Item> _outlined;
    std::vector<Item> _blended;
    std::vector<Item> _figures;
    std::vector<Item> _marks;
    std::vector<Item> _behind;
    std::vector<Item> _again;
    std::vector<Kind> _kinds;
    std::vector<size_t> _weights;

    std::vector<Draw> _draws;
    size_t _figuresBegin = 0;
    std::vector<Instance> _instances;
    std::vector<MeshVertex> _mergedVertices;
    std::vector<uint32_t> _mergedIndices;

    // What each merged item put where in the merged vertices, in the order merged. An item that is merged as the one
    // at its place was in the frame before, the same mesh in the same pose and tint, takes its vertices from there
    // rather than placing them again; while each has been so and lies where it lay, they are not even copied.
    struct Placed {
        // Not held: a mesh made since is another owner, even where it comes to stand at a freed one's address.
        std::weak_ptr<const Mesh> mesh;
        Mat4 pose;
        Color32 tint;
        uint32_t first;
    };
    std::vector<Placed> _placed, _placedBefore;
    std::vector<MeshVertex> _mergedBefore;
    bool _mergedInPlace = false;
    size_t _mergedEnd = 0;  // Of this frame's merged vertices.
    uint64_t _mergedChanges = 0;
    // Where each placement's vertices begin in the merged vertices, once merged.
    static constexpr uint32_t NOT_MERGED = UINT32_MAX;
    struct Placement {
        Color32 tint;
        uint32_t first = NOT_MERGED;
    };
    std::vector<Placement> _placements;
};
