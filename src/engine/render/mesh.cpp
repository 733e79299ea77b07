/*
 * Checks mesh data once, on construction, and works out its bounds, so that readers can index the
 * vertices without checks. A deferred mesh starts empty and is filled through the same constructor
 * when first looked into.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    const auto isMissing = [&](uint32_t index) { return index >= _data.vertices.size(); };
    if (_data.indices.size() % 3 != 0 || std::ranges::any_of(_data.indices, isMissing))
        throw std::invalid_argument("A mesh has a triangle that lacks a vertex.");
    // A start equal to the index count is allowed, as are repeated starts; both give an empty
    // submesh.
    const auto isMisplaced = [&](uint32_t start) { return start % 3 != 0 || start > _data.indices.size(); };
    if (!std::ranges::is_sorted(_data.submeshStarts) || std::ranges::any_of(_data.submeshStarts, isMisplaced))
        throw std::invalid_argument("A submesh does not begin at one of its mesh's triangles.");
    if (_data.vertices.empty()) return;

    Vec3 low = _data.vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : _data.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _bounds = {low, high};
}

uint64_t NextAssetNumber() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

MeshPtr Mesh::Create(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }

MeshPtr Mesh::Deferred(std::function<MeshData()> make) {
    const auto mesh = std::make_shared<Mesh>(MeshData{});
    mesh->_make = std::move(make);
    return mesh;
}

// Bad data from a deferred maker throws here, at the first look, not in Deferred. The number is
// not taken over, so the mesh keeps the one it had.
void Mesh::Make() const {
    Mesh made(std::exchange(_make, nullptr)());
    _data = std::move(made._data);
    _bounds = made._bounds;
}

const Bounds& Mesh::LocalBounds() const {
    // Called for its effect: it makes a deferred mesh, whose bounds are not known before.
    Data();
    return _bounds;
}

// With starts {6, 9} and 12 indices, submesh 0 is 0 to 5, submesh 1 is 6 to 8 and submesh 2 is 9
// to 11. Submesh 3 makes `at` throw.
std::span<const uint32_t> Mesh::Submesh(size_t index) const {
    const MeshData& data = Data();
    const size_t first = index == 0 ? 0 : data.submeshStarts.at(index - 1);
    const size_t end = index < data.submeshStarts.size() ? data.submeshStarts[index] : data.indices.size();
    return std::span(data.indices).subspan(first, end - first);
}
