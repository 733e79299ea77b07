/*
 * Walks the player through the free outfit by lifting the cell's picture, and then the free
 * button, out of their parents and pointing the hand at each. Init records both with their homes,
 * Refresh runs the step asked for, and Done or Clear puts back what was lifted.
 */
#include "features/shop/skin/skin_room_tutorial.h"

#include "engine/ui/rect_transform.h"
#include "features/shop/skin/skin_room_form.h"
#include "features/shop/skin/skin_room_view.h"
#include "ui/hud/popup_view.h"

void SkinRoomTutorialView::Init(Callback<> closeAction) {
    if (_isInit) return;
    _isInit = true;
    _closeAction = std::move(closeAction);
    const Ref<SkinRoomView> room = Hud().Popups().ViewOf<SkinRoomView>(EPopupView::SKINROOM);
    if (!room) return;
    // The cell's first child is lent rather than the cell, so the cell itself stays in the grid
    // and keeps its place.
    if (const Ref<SkinRoomForm> card = room->TutorialSkinRoomForm(); card && card->transform->ChildCount() > 0)
        _card = {card->transform->GetChild(0), card->transform};
    const Ref<Transform> free = room->BtnFree();
    _freeButton = {free, free->Parent()};
}

void SkinRoomTutorialView::Refresh(int stepNumber) { RefreshStep(*this, STEPS, stepNumber); }

void SkinRoomTutorialView::PointAtFreeSkin() {
    Lift(_card);
    PointAtControl(_card.element);
}

void SkinRoomTutorialView::PointAtFreeButton() {
    // The card goes home before the button is lifted, so only one of them is out at a time.
    ReturnCard();
    Lift(_freeButton);
    PointAtControl(_freeButton.element);
}

void SkinRoomTutorialView::Done() {
    ReturnFreeButton();
    HandHome();
    Finish();
}

// Scaled with the cell while it was looked at, it takes its place in the cell again.
void SkinRoomTutorialView::ReturnCard() {
    if (!_card || _card.element->Parent() == _card.home) return;
    Return(_card);
    _card.element->SetLocalPosition({});
    _card.element->SetLocalScale(1);
}

void SkinRoomTutorialView::ReturnFreeButton() { Return(_freeButton); }

// It can come at any step, so it gives back both loans.
void SkinRoomTutorialView::Clear() {
    ReturnCard();
    ReturnFreeButton();
    HandHome();
    Close();
}
