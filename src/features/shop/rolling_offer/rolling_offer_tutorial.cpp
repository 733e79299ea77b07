#include "features/shop/rolling_offer/rolling_offer_tutorial.h"

#include "engine/ui/controls/button.h"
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
    // The offer's countdown under its icon, and the buttons round it, stay in sight.
    const Ref<HudButton> button = Hud().RollingOffer().button;
    PointAtControl(button && button->button ? button->button->transform : _button.element);
    // The button shows a gift and a countdown of days, which say nothing of what a tap on it does.
    Say("TUTORIAL_GIFT_TRAIL_BUTTON");
}

void RollingOfferTutorialView::PointAtGift() {
    Return(_button);
    // The gift's own button says what it does, and the trail stays clear.
    Unsay();
    // The gift that is claimable now, which the screen has just laid out.
    const Ref<RollingOfferView> screen = Hud().Popups().ViewOf<RollingOfferView>(EPopupView::ROLLING_OFFER);
    const Ref<RollingOfferForm> gift = screen ? screen->CurOffer : Ref<RollingOfferForm>();
    if (!gift) return;
    if (!_gift) _gift = {gift->transform, gift->transform->Parent()};
    StopRoutine("LiftGiftAtRest");
    StartRoutine("LiftGiftAtRest", LiftGiftAtRest(gift));
}

Routine RollingOfferTutorialView::LiftGiftAtRest(Ref<RollingOfferForm> gift) {
    co_await AtRest(RectOf(*gift), SETTLE_SECONDS);
    if (!gift) co_return;
    Lift(_gift);
    // At the button that claims it, which is what the finger has to press.
    const Ref<Button> claim = gift->IsPaid() ? gift->_btnInAppPurchase : gift->_btnFreePurchase;
    if (claim)
        PointAtControl(claim->transform);
    else
        PointAt(_gift.element, CLAIM_SHIFT);
}

void RollingOfferTutorialView::Done() {
    StopRoutine("LiftGiftAtRest");
    Return(_gift);
    Unsay();
    HandHome();
    Finish();
}

void RollingOfferTutorialView::Clear() {
    StopRoutine("LiftGiftAtRest");
    Return(_button);
    Return(_gift);
    Unsay();
    HandHome();
    Close();
}
