#include "world/player/skins/skin_room.h"

#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/ui_manager.h"

void SkinRoom::OnTriggerEnter(Collider& other) {
    if (_step.Entered(other)) SkinShopOpen();
}

void SkinRoom::OnTriggerStay(Collider& other) {
    if (_step.Stays(other)) SkinShopOpen();
}

void SkinRoom::OnTriggerExit(Collider& other) { _step.Left(other); }

void SkinRoom::SkinShopOpen() { Hud().Screens().SkinShopOpenNoTransition(false); }
