#include "features/events/delivery/delivery_tutorial.h"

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
    PointAt(_button.element, POINTER_SHIFT);
}

void DeliveryTutorialView::Done() {
    Return(_button);
    HandHome();
    Finish();
}

void DeliveryTutorialView::Clear() {
    Return(_button);
    HandHome();
    Close();
}
