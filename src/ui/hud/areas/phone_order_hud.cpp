/*
 * Shows the phone order's button, timer and popups, and sends the camera to the customer and back.
 * OpenPhoneOrderPopupUI either starts that trip, whose arrival callback opens the popup, or opens
 * the popup directly. One popup kind serves an order on the current stage and the other an order
 * elsewhere, while _isFocusUp carries over to closing whether the camera must return.
 */
#include "ui/hud/areas/phone_order_hud.h"

#include "engine/ui/text_label.h"
#include "game/game_manager.h"
#include "statics/locale.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/timer_text.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/customers/customer.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"

namespace {

bool IsOrderHere() { return Singletons::phoneOrderManager()->IsExistPhoneOrderAtCurrentStage(); }

bool IsAnyOrder() { return Singletons::phoneOrderManager()->IsExistPhoneOrderAllStage(); }

// Covers the popup for an order on this stage only, not PHONEORDER2.
bool IsOrderPopupOpen() { return Hud().Popups().IsActiveType(EPopupView::PHONEORDER); }

}  // namespace

PhoneOrderHud& UIManager::PhoneOrders() { return Area<PhoneOrderHud>(); }

void PhoneOrderHud::OpenPhoneOrderButton() {
    button->Show(true);
    button->reddot->SetActive(true);
}

void PhoneOrderHud::ClosePhoneOrderButton() {
    button->Hide();
    button->reddot->SetActive(false);
}

void PhoneOrderHud::SayOrderTimedOut() {
    SimpleToastMessage::Show(Statics::ExtensionMethod::Locale("PHONE_ORDER_TIMED_OUT"));
}

void PhoneOrderHud::RefreshPhoneOrderTimer(float boostTime) {
    const TimerText time = RefreshTimerSecondsUIText(boostTime);
    button->timeText->SetText(time);
    Hud().Popups().RefreshTimer(EPopupView::PHONEORDER, time);
    Hud().Popups().RefreshTimer(EPopupView::PHONEORDER2, time);
    Singletons::orderBalloonManager()->RefreshTimer(time);
    // At 0 or below the button goes, after the last time has been written to all displays.
    if (boostTime <= 0) button->Hide();
}

void PhoneOrderHud::OpenPhoneOrderPopupUI(bool isFocusUp, bool byItself) {
    if (IsOrderPopupOpen()) return;
    _isFocusUp = isFocusUp;
    // With the order on another stage there is no customer to fly to here, so its popup opens
    // without a trip.
    if (isFocusUp && IsOrderHere())
        FocusCustomer(byItself);
    else
        OpenPhoneOrderPopupView();
}

void PhoneOrderHud::FocusCustomer(bool byItself) {
    // Needs an order on this stage, which the caller has just checked.
    const Ref<Transform> customer = Singletons::phoneOrderManager()->customer->transform;
    const FocusInfo visit{.targetOffset = PhoneOrderManager::TRIGGER_TARGET_OFFSET,
                          .isBack = false,
                          .focusTime = 0,
                          .focusAction = {this, &PhoneOrderHud::OnCustomerInFocus}};
    // A trip that waits carries its own condition: it is wanted only while an order exists and its
    // popup is not already open.
    if (byItself)
        GameCamera().FocusByItself(customer, visit, [] { return IsAnyOrder() && !IsOrderPopupOpen(); });
    else
        GameCamera().Focus(customer, visit);
}

void PhoneOrderHud::OnCustomerInFocus() {
    // Set again because a call without focus may have cleared it while the trip was waiting.
    _isFocusUp = true;
    // The order may have ended on the way; then the camera returns to the player and no popup
    // opens.
    IsOrderHere() ? OpenPhoneOrderPopupView() : GameCamera().Focus(Game().curPlayer->transform);
}

void PhoneOrderHud::OpenPhoneOrderPopupView() {
    if (!IsAnyOrder()) return;
    // The order may end while its popup waits for its turn.
    const auto closeIfOver = [this] {
        if (IsAnyOrder()) return;
        // Each of these two acts only if its own popup kind is active, so both are called.
        ClosePhoneOrderPopupUI();
        ClosePhoneOrderPopupUI2();
    };
    Hud().Popups().Open(IsOrderHere() ? EPopupView::PHONEORDER : EPopupView::PHONEORDER2, 0, false,
                        {this, closeIfOver});
}

void PhoneOrderHud::ClosePhoneOrderPopupUI() {
    if (!IsOrderPopupOpen()) return;
    // The flag is not cleared here; the next OpenPhoneOrderPopupUI that gets past its check
    // overwrites it.
    if (_isFocusUp) GameCamera().Focus(Game().curPlayer->transform);
    ClosePhoneOrderPopup();
}

void PhoneOrderHud::ClosePhoneOrderPopupUI2() {
    if (Hud().Popups().IsActiveType(EPopupView::PHONEORDER2)) ClosePhoneOrderPopup();
}

void PhoneOrderHud::ClosePhoneOrderPopup() {
    ClosePhoneOrderPopupView();
    button->reddot->SetActive(false);
}

void PhoneOrderHud::ClosePhoneOrderPopupView() {
    Hud().Popups().Close(EPopupView::PHONEORDER);
    Hud().Popups().Close(EPopupView::PHONEORDER2);
}
