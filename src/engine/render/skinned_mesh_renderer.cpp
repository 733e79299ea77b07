/*
 * Passes a shared mesh, its materials and the enabled state on to the renderers that are in
 * `bones` at the time of the call.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    // Bones past the mesh's last piece, or all when the mesh is null, get none.
    for (size_t i = 0; i < bones.size(); ++i)
        bones[i]->mesh = _mesh && i < _mesh->Pieces().size() ? _mesh->Pieces()[i] : nullptr;
}

void SkinnedMeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    for (const Ref<MeshRenderer>& bone : bones) bone->materials = _materials;
}

void SkinnedMeshRenderer::ShowBones(bool shown) {
    for (const Ref<MeshRenderer>& bone : bones) {
        if (bone) bone->SetEnabled(shown);
    }
}
