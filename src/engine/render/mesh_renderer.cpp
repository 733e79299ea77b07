/*
 * Keeps each enabled renderer on the run's roster, from which the scene renderer draws, and
 * answers which material a submesh takes and where the mesh lies in the world.
 */
#include "engine/render/mesh_renderer.h"

#include <cstring>

#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

void MeshRenderer::OnEnable() { PerRun<PlacedRoster<MeshRenderer>>().Join(*this, _slot); }

void MeshRenderer::OnDisable() { PerRun<PlacedRoster<MeshRenderer>>().Leave(_slot); }

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

const Material* MeshRenderer::MaterialFor(size_t submesh) const {
    // With two materials, submeshes 0, 1 and 2 take materials 0, 1 and 1.
    return materials.empty() ? nullptr : materials[std::min(submesh, materials.size() - 1)].get();
}

Bounds MeshRenderer::WorldBounds() const {
    const Mat4& matrix = transform->LocalToWorld();
    // Without a mesh the bounds are default ones, still carried through the matrix.
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    // Bit for bit, so that another mesh of other bounds, or a change of a zero's sign, works them out again.
    if (_boundsAt != transform->WorldChanges() || std::memcmp(&_boundsOf, &local, sizeof local) != 0) {
        _worldBounds = local.Transformed(matrix);
        _boundsOf = local;
        _boundsAt = transform->WorldChanges();
    }
    return _worldBounds;
}
