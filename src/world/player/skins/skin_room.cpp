#include "world/player/skins/skin_room.h"

#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/zones/area.h"

void SkinRoom::OnTriggerEnter(Collider& other) {
    if (Area::IsPlayer(other)) SkinShopOpen();
}

void SkinRoom::OnTriggerExit(Collider& other) {
    if (Area::IsPlayer(other)) _enterSkinShop = false;
}

void SkinRoom::SkinShopOpen() {
    if (!Area::CanReact() || (GameCamera().isFollowingMode && _enterSkinShop)) return;
    _enterSkinShop = true;
    Hud().Screens().SkinShopOpenNoTransition(false);
}
