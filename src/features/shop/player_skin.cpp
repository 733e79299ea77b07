/*
 * Puts the look at an index of the skin table on the player's body and hat renderers.
 */
#include "features/shop/player_skin.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "world/player/skins/skin_manager.h"

void PlayerSkin::Change(int index) {
    _currentIndex = index;
    // The index is remembered even when the table has no such entry; the meshes then stay as they
    // were.
    if (index < 0 || index >= std::ssize(Skins().skinData)) return;
    const SkinData& look = Skins().skinData[index];
    if (look.clothMesh) playerMeshRenderer->SetSharedMesh(look.clothMesh);
    if (look.clothMaterial) {
        playerMeshRenderer->SetSharedMaterials(look.clothMaterial2
                                                   ? std::vector{look.clothMaterial, look.clothMaterial2}
                                                   : std::vector{look.clothMaterial});
    }
    // Set without a check, unlike the clothes: a look with no hat takes the last one off.
    playerHatMeshRenderer->mesh = look.hatMesh;
    if (look.hatMaterial) playerHatMeshRenderer->SetSharedMaterial(look.hatMaterial);
}
