#pragma once

#include "ui/hud/ui_manager.h"

class HudButton;

// The phone order's button, and the camera's trip to the customer around its popup.
class PhoneOrderHud : public Component {
public:
    Ref<HudButton> button;
    LINKS(button)

    void OpenPhoneOrderButton();
    void ClosePhoneOrderButton();
    // Says that the order's time ran out before it was filled, as its button and balloon go.
    void SayOrderTimedOut();
    // In seconds. Also tells the two popups and the order balloons.
    void RefreshPhoneOrderTimer(float boostTime);

    // `byItself` for an order that a worker has filled, which the player did not step up to: the camera's trip to the
    // customer waits for the rule for screens that come by themselves.
    void OpenPhoneOrderPopupUI(bool isFocusUp, bool byItself = false);
    // The popup of the order, or the one that says that it waits on another stage.
    void OpenPhoneOrderPopupView();
    void ClosePhoneOrderPopupUI();
    void ClosePhoneOrderPopupUI2();
    void ClosePhoneOrderPopup();
    void ClosePhoneOrderPopupView();

    // Whether the camera flew to the customer for the popup, and so has to fly back.
    bool IsFocusUp() const { return _isFocusUp; }

private:
    void FocusCustomer(bool byItself);
    void OnCustomerInFocus();

    bool _isFocusUp = false;
};
