/*
 * Switches the skin room's trigger off ahead of the base Build and on again in OnPresented, where
 * stage 0 also brings up the skin shop.
 */
#include "world/zones/skin_room_area.h"

#include "game/game_manager.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/ui_manager.h"
#include "world/player/skins/skin_room.h"

Ref<GameObject> SkinRoomArea::Facility() const { return skinRoom->gameObject; }

void SkinRoomArea::Build() {
    SetFacilityTrigger(false);
    LevelCostArea::Build();
}

void SkinRoomArea::OnPresented() {
    SetFacilityTrigger(true);
    if (Game().StageId() == 0) Hud().Screens().SkinShopOpenNoTransition(true);
}
