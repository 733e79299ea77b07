#include "engine/render/mesh_renderer.h"

#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

void MeshRenderer::OnEnable() { PerRun<Roster<MeshRenderer>>().Join(*this, _slot); }

void MeshRenderer::OnDisable() { PerRun<Roster<MeshRenderer>>().Leave(_slot); }

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

const Material* MeshRenderer::MaterialFor(size_t submesh) const {
    return materials.empty() ? nullptr : materials[std::min(submesh, materials.size() - 1)].get();
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(transform->LocalToWorld());
}
