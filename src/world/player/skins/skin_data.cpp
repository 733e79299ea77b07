/*
 * Dresses a body and a hat renderer in one outfit, skipping most parts that are null.
 */
#include "world/player/skins/skin_data.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

void SkinData::PutOn(SkinnedMeshRenderer& body, MeshRenderer& hat) const {
    if (clothMesh) body.SetSharedMesh(clothMesh);
    if (clothMaterial)
        body.SetSharedMaterials(clothMaterial2 ? std::vector{clothMaterial, clothMaterial2}
                                               : std::vector{clothMaterial});
    // Assigned even when null, so that the hat of the previous outfit does not stay on.
    hat.mesh = hatMesh;
    if (hatMaterial) hat.SetSharedMaterial(hatMaterial);
}
