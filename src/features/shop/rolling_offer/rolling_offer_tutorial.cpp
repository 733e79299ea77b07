#include "features/shop/rolling_offer/rolling_offer_tutorial.h"

#include "features/shop/rolling_offer/rolling_offer_form.h"
#include "features/shop/rolling_offer/rolling_offer_view.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"

void RollingOfferTutorialView::Init(Callback<> closeAction) {
    if (_isInit) return;
    _isInit = true;
    _closeAction = std::move(closeAction);
    if (const Ref<HudButton> button = Hud().RollingOffer().button)
        _button = {button->transform, button->transform->Parent()};
}

void RollingOfferTutorialView::PointAtButton() {
    Lift(_button);
    PointAt(_button.element, BUTTON_SHIFT);
}

void RollingOfferTutorialView::PointAtGift() {
    Return(_button);
    // The gift that is claimable now, which the screen has just laid out.
    const Ref<RollingOfferView> screen = Hud().Popups().ViewOf<RollingOfferView>(EPopupView::ROLLING_OFFER);
    if (screen && screen->CurOffer && !_gift)
        _gift = {screen->CurOffer->transform, screen->CurOffer->transform->Parent()};
    Lift(_gift);
    PointAt(_gift.element, GIFT_SHIFT);
}

void RollingOfferTutorialView::Done() {
    Return(_gift);
    HandHome();
    Finish();
}

void RollingOfferTutorialView::Clear() {
    Return(_button);
    Return(_gift);
    HandHome();
    Close();
}
