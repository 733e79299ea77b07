/*
 * Puts the outfit at an index onto the body and hat renderers, remembering the index even when no
 * outfit has it.
 */
#include "features/shop/skin/player_skin.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "world/player/skins/skin_manager.h"

void PlayerSkin::Change(int index) {
    _currentIndex = index;
    if (index < 0 || index >= std::ssize(Skins().skinData)) return;
    Skins().skinData[index].PutOn(*playerMeshRenderer, *playerHatMeshRenderer);
}
