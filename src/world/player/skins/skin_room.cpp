/*
 * Opens the skin shop when the mat step reports an arrival, on entry or while the player stays,
 * and starts a routine that can close it again.
 */
#include "world/player/skins/skin_room.h"

#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"

void SkinRoom::OnTriggerEnter(Collider& other) {
    if (_step.Entered(other)) SkinShopOpen();
}

void SkinRoom::OnTriggerStay(Collider& other) {
    if (_step.Stays(other)) SkinShopOpen();
}

void SkinRoom::OnTriggerExit(Collider& other) { _step.Left(other); }

void SkinRoom::SkinShopOpen() {
    MatStep::Answered("the fitting room");
    Hud().Screens().SkinShopOpenNoTransition(false);
    // Ends the routine of an earlier opening, so that two never wait on the same shop.
    StopRoutine("WalkOn");
    StartRoutine("WalkOn", MatStep::GoesOnceSteeredThrough(
                               IsShopUp, {this, [] { Hud().Screens().SkinShopCloseNoTransition(); }}));
}

// The shop can be up as either of two popup types.
bool SkinRoom::IsShopUp() {
    return Hud().Popups().IsActiveType(EPopupView::SKIN) || Hud().Popups().IsActiveType(EPopupView::SKINROOM);
}
