/*
 * Borrows the delivery button from the HUD, lifts it into the tutorial and points the hand at it.
 * Both ways out, Done and Clear, give the button and the hand back.
 */
#include "features/events/delivery/delivery_tutorial.h"

#include "engine/ui/controls/button.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"

void DeliveryTutorialView::Init(Callback<> closeAction) {
    if (_isInit) return;
    _isInit = true;
    _closeAction = std::move(closeAction);
    // Notes the button's parent before it is lifted, because Return needs the place it came from.
    if (const Ref<HudButton> button = Hud().Events().deliveryButton)
        _button = {button->transform, button->transform->Parent()};
}

void DeliveryTutorialView::PointAtButton() {
    Lift(_button);
    // The period's countdown under the icon stays in sight.
    const Ref<HudButton> button = Hud().Events().deliveryButton;
    PointAtControl(button && button->button ? button->button->transform : _button.element);
    Say("TUTORIAL_DELIVERY_BUTTON");
}

void DeliveryTutorialView::Done() {
    Unsay();
    Return(_button);
    HandHome();
    Finish();
}

void DeliveryTutorialView::Clear() {
    Unsay();
    Return(_button);
    HandHome();
    Close();
}
