#include "features/events/delivery/delivery_tutorial.h"

#include "engine/ui/controls/button.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"

void DeliveryTutorialView::Init(Callback<> closeAction) {
    if (_isInit) return;
    _isInit = true;
    _closeAction = std::move(closeAction);
    if (const Ref<HudButton> button = Hud().Events().deliveryButton)
        _button = {button->transform, button->transform->Parent()};
}

void DeliveryTutorialView::PointAtButton() {
    Lift(_button);
    // From the side, so that the period's countdown under the icon stays in sight.
    const Ref<HudButton> button = Hud().Events().deliveryButton;
    if (button && button->button)
        PointFromLeft(button->button->transform);
    else
        PointAt(_button.element, POINTER_SHIFT);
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
