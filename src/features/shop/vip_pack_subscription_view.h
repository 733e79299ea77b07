/*
 * Declares the popup that VIPPackSubscriptionHelper creates from PATH, activates and then
 * refreshes; the view asks the helper to close it, so that the opener hears the outcome.
 */
#pragma once

#include "features/shop/product.h"
#include "ui/kit/views/ui_base.h"

class Button;
class TextLabel;

// The VIP purchase popup: a weekly and a monthly plan, a restore, and the policy pages.
class VIPPackSubscriptionView : public UIBase {
public:
    static constexpr const char* PATH = "UI/VIPPackSubscriptionView";

    Ref<Button> BTN_Close, BTN_PrivacyPolicy, BTN_TryBuyWeekly, BTN_Restore, BTN_TryBuyMonthly, BTN_TermsOfUse;
    Ref<GameObject> IMG_TryBuyWeeklyPriceLoading, IMG_TryBuyMonthlyPriceLoading;
    Ref<TextLabel> TMP_TryBuyWeeklyPrice, TMP_TryBuyMonthlyPrice, TMP_Desc, TMP_TicketCount;
    LINKS(BTN_Close, BTN_PrivacyPolicy, BTN_TryBuyWeekly, BTN_Restore, BTN_TryBuyMonthly, BTN_TermsOfUse,
          IMG_TryBuyWeeklyPriceLoading, IMG_TryBuyMonthlyPriceLoading, TMP_TryBuyWeeklyPrice, TMP_TryBuyMonthlyPrice,
          TMP_Desc, TMP_TicketCount)

    void OnDisable() override;
    // Called by the helper after each activation, and again by the view once ownership is known.
    void Refresh();
    void OnButtonEvent(Ref<Button> button) override;
    void TryBuy(EProductName product);

private:
    Routine RefreshPrices();
    void OnOwnershipKnown();
    void LockButtons(bool locked);

    // The first also stops clicks in OnButtonEvent; the second is true while OnOwnershipKnown is
    // on the store's event.
    bool _lockedButtons = false, _isWaitingRestoreReadyForRefresh = false;
};
