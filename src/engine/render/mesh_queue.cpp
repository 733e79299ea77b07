/*
 * Turns a frame's mesh renderers into an ordered list of draws. Begin takes the view and empties
 * the lists, Add sorts each visible submesh into them, and Finish writes the draws. Heavy groups
 * of equal opaque submeshes are drawn as instances; the rest are moved into place on the CPU and
 * merged into one vertex buffer, which is reused from the frame before up to the first difference.
 * Items point at meshes and poses without copying them, so both have to stay put from Add until
 * Finish.
 */
#include "engine/render/mesh_queue.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include <glm/mat3x3.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace {

// The most kinds that get an instanced draw of their own in one Finish pass; LeastWeightToInstance
// raises the bar to hold to it.
constexpr size_t MAX_INSTANCED_KINDS = 32;
// Fewer vertices than this are quicker to copy than to draw on their own.
constexpr size_t MIN_INSTANCED_VERTICES = 256;

// Colour is left out, as it travels with each item as a tint, so materials that differ in it can
// share a draw. Its alpha still counts: below 1 it makes the style blended. An effect reads the
// material's own properties, so the material itself becomes part of the style.
MeshStyle StyleOf(const Material* material) {
    if (!material) return {};
    const Shader shader = material->shader;
    const bool hasEffect = shader == Shader::Grayscale || shader == Shader::WhiteOut;
    return {.blended = material->transparent || material->color.a < 1 || shader == Shader::Additive,
            .additive = shader == Shader::Additive,
            .lit = shader != Shader::Unlit && shader != Shader::Additive,
            .doubleSided = material->doubleSided,
            .texture = material->texture.get(),
            .effect = hasEffect ? material : nullptr};
}

bool HasRim(const Material* material) {
    return material && material->shader == Shader::Outline && material->GetFloat("_OutlineWidth") > 0;
}

// Copies times the vertices of the whole mesh, even for one submesh: 10 copies of 24 vertices
// weigh 240 and are merged, 11 weigh 264 and may be instanced.
size_t WeightOf(const auto& kind) { return kind.size() * (*kind.front().mesh)->Vertices().size(); }

}  // namespace

// Textures and effects are ordered by number, not by address, with 0 for none.
std::strong_ordering MeshStyle::operator<=>(const MeshStyle& other) const {
    const auto key = [](const MeshStyle& style) {
        return std::tuple(style.givesWay, style.blended, style.additive, style.lit, style.doubleSided, style.mirrored,
                          style.rim, style.marks, style.behind, style.seen, style.again,
                          style.texture ? style.texture->Number() : 0, style.effect ? style.effect->Life().serial : 0);
    };
    return key(*this) <=> key(other);
}

void MeshQueue::Begin(const Mat4& viewProjection, bool lowDetail) {
    _viewProjection = viewProjection;
    _lowDetail = lowDetail;
    // A point is in view while -w <= x <= w, and likewise for y and z. Each half of that is a
    // plane made of two matrix rows, such as row 3 plus row 0 for w + x >= 0. The planes are not
    // normalised, as only the sign of the result is used.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; axis++) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
    _opaque.clear();
    _outlined.clear();
    _blended.clear();
    _figures.clear();
    _marks.clear();
    _behind.clear();
    _again.clear();
    _placements.clear();
}

void MeshQueue::Add(const MeshRenderer& renderer) { Add(renderer, renderer.transform->LocalToWorld()); }

void MeshQueue::Add(const MeshRenderer& renderer, const Mat4& pose) {
    if (!renderer.mesh) return;
    if (!IsInView(renderer.mesh->LocalBounds(), pose)) return;
    // Zero means a pose squashed flat, whose matrix has no inverse for the normals in Place. A
    // negative value means a mirrored one, such as scale (-1, 1, 1), which turns the triangles'
    // winding around.
    const float volume = glm::determinant(glm::mat3(pose));
    if (volume == 0) return;

    const MeshPtr& mesh = _lowDetail && renderer.mesh->LowDetail() ? renderer.mesh->LowDetail() : renderer.mesh;
    const size_t firstPlacement = _placements.size();
    for (size_t submesh = 0; submesh < mesh->SubmeshCount(); submesh++) {
        const Material* material = renderer.MaterialFor(submesh);
        Item item{
            StyleOf(material), &mesh, mesh->Submesh(submesh), &pose, material ? material->color : Color::WHITE, 0, 0};
        if (item.indices.empty() || item.tint.a == 0) continue;
        item.placement = PlacementOf(firstPlacement, item);
        item.style.mirrored = volume < 0;
        // Copied before the branches below change the style. The copies of an item keep its
        // placement, so its vertices are merged once and only its indices are repeated.
        if (renderer.showsThrough && !item.style.blended) {
            Item again = item;
            again.style.again = true;
            _again.push_back(again);
        }
        if (item.style.blended) {
            // The whole mesh's centre stands for each of its submeshes, so blended triangles are
            // not sorted among themselves.
            item.depth = (_viewProjection * (pose * Vec4(mesh->LocalBounds().Center(), 1))).z;
            _blended.push_back(item);
        } else if (HasRim(material)) {
            _outlined.push_back(item);
            // The rim is a second draw of the same triangles, with the material kept in `effect`
            // for its outline properties.
            item.style = {.lit = false, .doubleSided = true, .rim = true, .effect = material};
            _outlined.push_back(item);
        } else if (renderer.showsThrough || renderer.carried) {
            item.style.seen = true;
            _figures.push_back(item);
        } else {
            item.style.givesWay = renderer.givesWay;
            _opaque.push_back(item);
        }
        if (renderer.showsThrough && !item.style.blended) {
            item.style = {.lit = false, .mirrored = item.style.mirrored, .marks = true};
            _marks.push_back(item);
            item.style = {.blended = true, .lit = false, .mirrored = item.style.mirrored, .behind = true};
            _behind.push_back(item);
        }
    }
}

void MeshQueue::Finish() {
    _draws.clear();
    _instances.assign(1, {});  // The first stands for the merged triangles, which are already in place.
    // The merged vertices are the frame before's until the first placement that differs from its own then.
    _mergedInPlace = true;
    _mergedEnd = 0;
    // The last frame's placements become the ones to compare with, while the merged indices are
    // rebuilt from nothing each time.
    std::swap(_placed, _placedBefore);
    _placed.clear();
    _mergedIndices.clear();

    // Each kind's copies together, in an order that does not hang on where the meshes lie in memory.
    std::ranges::sort(_opaque, {}, [](const Item& item) {
        return std::tuple(item.style, (*item.mesh)->Number(), item.indices.data() - (*item.mesh)->Indices().data());
    });
    // Relies on the sort above, which puts equal items side by side.
    GroupIntoKinds();
    const size_t leastWeight = LeastWeightToInstance();
    const auto addOpaque = [&](bool givingWay) {
        for (const Kind kind : _kinds)
            if (kind.front().style.givesWay == givingWay && WeightOf(kind) >= leastWeight) AddInstanced(kind);
        for (const Kind kind : _kinds)
            if (kind.front().style.givesWay == givingWay && WeightOf(kind) < leastWeight)
                for (const Item& item : kind) AddMerged(item);
    };
    addOpaque(false);

    // Only what stands in front of the figures is in the depth buffer yet, and not the parts of one before another.
    for (const Item& item : _marks) AddMerged(item);
    for (const Item& item : _figures) AddMerged(item);
    addOpaque(true);

    // The meshes are painted over all the rims, of which only a silhouette is left.
    std::ranges::sort(_outlined, {}, [](const Item& item) { return std::tuple(!item.style.rim, item.style); });
    for (const Item& item : _outlined) AddMerged(item);

    // Farthest first, as blending needs what lies behind to be painted already.
    std::ranges::sort(_blended, std::greater(), &Item::depth);
    for (const Item& item : _blended) AddMerged(item);
    // Draws from here on belong to the figures' part. The next item has `again` set, which no
    // style before it has, so AddMerged opens a new draw here and does not extend an earlier one.
    _figuresBegin = _draws.size();
    for (const Item& item : _again) AddMerged(item);
    for (const Item& item : _behind) AddMerged(item);
    // Those that the frame before merged beyond this frame's are left out.
    if (_mergedEnd < _mergedVertices.size()) LeavePlace(_mergedEnd);
}

// Tests the box against each plane by its centre's distance plus its reach along the plane's
// normal. For w + x >= 0 under an identity view, a box with half width 1 centred at x = -1.5 gives
// -0.5 + 1 and is kept; at -2.5 it gives -1.5 + 1 and is dropped. A box just outside a corner of
// the view may still pass, which costs a draw but loses nothing.
bool MeshQueue::IsInView(const Bounds& bounds, const Mat4& pose) const {
    const Vec4 center = pose * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 along(glm::dot(plane, pose[0]), glm::dot(plane, pose[1]), glm::dot(plane, pose[2]));
        return glm::dot(plane, center) + glm::dot(glm::abs(along), half) >= 0;
    });
}

void MeshQueue::GroupIntoKinds() {
    _kinds.clear();
    for (auto first = _opaque.begin(); first != _opaque.end();) {
        const auto end = std::find_if(first, _opaque.end(), [&](const Item& item) {
            return item.indices.data() != first->indices.data() || item.style != first->style;
        });
        _kinds.emplace_back(first, end);
        first = end;
    }
}

// With more than 32 kinds, finds the 33rd heaviest and asks for one more than its weight. If that
// is 400, a kind needs 401, so ties with it are merged too; if it is 100, the usual 256 stands.
size_t MeshQueue::LeastWeightToInstance() {
    if (_kinds.size() <= MAX_INSTANCED_KINDS) return MIN_INSTANCED_VERTICES;
    _weights.clear();
    for (const Kind kind : _kinds) _weights.push_back(WeightOf(kind));
    const auto heaviestLeftOut = _weights.begin() + MAX_INSTANCED_KINDS;
    std::ranges::nth_element(_weights, heaviestLeftOut, std::greater());
    return std::max(*heaviestLeftOut + 1, MIN_INSTANCED_VERTICES);
}

void MeshQueue::AddInstanced(Kind kind) {
    const Item& first = kind.front();
    _draws.push_back({.style = first.style,
                      .mesh = first.mesh,
                      .firstIndex = static_cast<uint32_t>(first.indices.data() - (*first.mesh)->Indices().data()),
                      .indexCount = static_cast<uint32_t>(first.indices.size()),
                      .firstInstance = static_cast<uint32_t>(_instances.size()),
                      .instanceCount = static_cast<uint32_t>(kind.size())});
    for (const Item& item : kind) {
        // glm stores columns, so the transpose gives rows. The fourth row of a pose is (0, 0, 0,
        // 1) and is left out.
        const Mat4 rows = glm::transpose(*item.pose);
        _instances.push_back({{rows[0], rows[1], rows[2]}, item.tint});
    }
}

// The tint is multiplied into merged vertices, so submeshes of one renderer can share a copy only
// if their tints match. Tints of white, red and white make two placements, the third submesh
// reusing the first.
uint32_t MeshQueue::PlacementOf(size_t firstOfRenderer, const Item& item) {
    for (size_t placement = firstOfRenderer; placement < _placements.size(); placement++)
        if (_placements[placement].tint == item.tint) return static_cast<uint32_t>(placement);
    _placements.push_back({item.tint});
    return static_cast<uint32_t>(_placements.size() - 1);
}

void MeshQueue::AddMerged(const Item& item) {
    // Extends the last draw when that is a merged one of the same style, so the order of calls
    // decides both the painting order and how many draws there are.
    if (_draws.empty() || _draws.back().mesh || _draws.back().style != item.style)
        _draws.push_back({.style = item.style, .firstIndex = static_cast<uint32_t>(_mergedIndices.size())});
    _draws.back().indexCount += item.indices.size();

    uint32_t& placed = _placements[item.placement].first;
    if (placed == NOT_MERGED) placed = Place(item);
    const size_t end = _mergedIndices.size();
    _mergedIndices.resize(end + item.indices.size());
    // Indices count from the mesh's first vertex, so with a base of 100 the triangle (0, 1, 2)
    // becomes (100, 101, 102).
    std::ranges::transform(item.indices, _mergedIndices.begin() + static_cast<ptrdiff_t>(end),
                           [base = placed](uint32_t index) { return base + index; });
}

// Gives the mesh a stretch of the merged vertices and compares it with the placement of the same
// rank in the frame before. Say three meshes of 4 vertices are placed and the second has moved:
// the first is left as it lies, the second is worked out anew at 4, and the third is copied from
// the old vertices at 8.
uint32_t MeshQueue::Place(const Item& item) {
    const auto base = static_cast<uint32_t>(_mergedEnd);
    const std::vector<MeshVertex>& vertices = (*item.mesh)->Vertices();
    const size_t place = _placed.size();
    _placed.push_back({*item.mesh, *item.pose, item.tint, base});
    _mergedEnd += vertices.size();
    if (place < _placedBefore.size()) {
        // Meshes are compared by owner, so a new mesh at a gone one's address is not taken for it.
        const Placed& before = _placedBefore[place];
        // Bit for bit, as the vertices were worked out from it.
        const bool sameMesh = !before.mesh.owner_before(*item.mesh) && !item.mesh->owner_before(before.mesh);
        if (sameMesh && before.tint == item.tint && std::memcmp(&before.pose, item.pose, sizeof(Mat4)) == 0) {
            if (_mergedInPlace && before.first == base) return base;
            LeavePlace(base);
            const auto from = _mergedBefore.begin() + before.first;
            _mergedVertices.insert(_mergedVertices.end(), from, from + static_cast<ptrdiff_t>(vertices.size()));
            return base;
        }
    }
    LeavePlace(base);
    const glm::mat3 axes(*item.pose);
    // Normals need the inverse transpose to stay at right angles to a stretched surface: under
    // scale (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0). Its length is not restored here.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    const Vec3 origin((*item.pose)[3]);
    const bool isTinted = item.tint != Color::WHITE;
    for (const MeshVertex& vertex : vertices)
        _mergedVertices.push_back({axes * vertex.position + origin, normalAxes * vertex.normal,
                                   isTinted ? vertex.color * item.tint : vertex.color, vertex.uv});
    return base;
}

// Ends the reuse in place, keeping the first `end` vertices, after which Place appends. It acts
// once per Finish at most, so `_mergedChanges` stays the same when the merged vertices do.
void MeshQueue::LeavePlace(size_t end) {
    if (!_mergedInPlace) return;
    _mergedInPlace = false;
    ++_mergedChanges;
    // The frame before's are kept apart, for what is placed later as it was then.
    std::swap(_mergedVertices, _mergedBefore);
    _mergedVertices.assign(_mergedBefore.begin(), _mergedBefore.begin() + static_cast<ptrdiff_t>(end));
}
