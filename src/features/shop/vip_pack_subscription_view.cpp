/*
 * Runs the popup's buttons and prices, leaving the purchase itself and the closing to
 * VIPPackSubscriptionHelper. Each opening calls Refresh, which starts RefreshPrices; that routine
 * waits for the store to know what is owned, then closes the popup if a package is owned already
 * or else fills in the prices. Buying and restoring lock the buttons and show a loading cover
 * until the helper answers.
 */
#include "features/shop/vip_pack_subscription_view.h"

#include "app/haptics/taptic.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "framework/gameplay/text_helper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/kit/links/safe_open_url.h"
#include "ui/kit/overlays/simple_loading.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

using enum EProductName;

constexpr int DAILY_TICKETS = 3;
// The order is one of preference: the price of s7allinoneweek is shown if the store has one,
// otherwise that of Sub_Weekly_VipPackage2, and so on.
constexpr std::array WEEKLY_PRICES{s7allinoneweek, Sub_Weekly_VipPackage2, Sub_Weekly_VipPackage};
constexpr std::array MONTHLY_PRICES{s7allinonemonth, Sub_Monthly_VipPackage2, Sub_Monthly_VipPackage};

bool OwnsAnyPackage() { return InAppPurchases().OwnsAny(VIPPackSubscriptionHelper::PACKAGES); }

// The first of the products that the store has a price for.
std::string FirstPrice(std::span<const EProductName> products) {
    for (const EProductName product : products)
        if (std::string price = InAppPurchases().PriceText(product); !price.empty()) return price;
    return {};
}

void ShowPrice(const Ref<TextLabel>& text, const Ref<GameObject>& loading, std::span<const EProductName> products) {
    const std::string price = FirstPrice(products);
    text->SetText(price);
    // An empty price stands for one not known yet, so the loading picture takes its place.
    loading->SetActive(price.empty());
}

}  // namespace

void VIPPackSubscriptionView::OnDisable() {
    // A hidden popup must not stay on the store's event; the flag tells whether there is a handler
    // to take off.
    if (std::exchange(_isWaitingRestoreReadyForRefresh, false)) InAppPurchases().OnRestoreReady.Remove(this);
}

void VIPPackSubscriptionView::Refresh() {
    // Comes before the routine, which may lock the buttons again; the other way round that lock
    // would be lost.
    LockButtons(false);
    TMP_TicketCount->SetText(std::to_string(DAILY_TICKETS));
    TMP_Desc->SetText(Common::Helper::GetLanguageLocale("SHOP_AIO_POPUP_ABILITY"));
    StopRoutine("RefreshPrices");
    StartRoutine("RefreshPrices", RefreshPrices());
}

Routine VIPPackSubscriptionView::RefreshPrices() {
    if (!InAppPurchases().IsOwnershipKnown()) {
        LockButtons(true);
        // No products give an empty price, which turns the loading picture on.
        ShowPrice(TMP_TryBuyWeeklyPrice, IMG_TryBuyWeeklyPriceLoading, {});
        ShowPrice(TMP_TryBuyMonthlyPrice, IMG_TryBuyMonthlyPriceLoading, {});
        // Refresh can lead here several times during the wait, but the handler is added once.
        if (!std::exchange(_isWaitingRestoreReadyForRefresh, true))
            InAppPurchases().OnRestoreReady.Add(this, &VIPPackSubscriptionView::OnOwnershipKnown);
        co_return;
    }
    if (OwnsAnyPackage()) {
        VIPPackSubscriptionHelper::OnClosePopup();
        co_return;
    }
    ShowPrice(TMP_TryBuyWeeklyPrice, IMG_TryBuyWeeklyPriceLoading, WEEKLY_PRICES);
    ShowPrice(TMP_TryBuyMonthlyPrice, IMG_TryBuyMonthlyPriceLoading, MONTHLY_PRICES);
}

void VIPPackSubscriptionView::OnOwnershipKnown() {
    // Cleared before Refresh, so that the routine can sign up again if ownership is still unknown.
    _isWaitingRestoreReadyForRefresh = false;
    InAppPurchases().OnRestoreReady.Remove(this);
    if (gameObject->ActiveInHierarchy()) Refresh();
}

void VIPPackSubscriptionView::LockButtons(bool locked) {
    _lockedButtons = locked;
    for (const Ref<Button>& button : {BTN_TryBuyWeekly, BTN_TryBuyMonthly, BTN_Restore})
        button->SetInteractable(!locked);
}

void VIPPackSubscriptionView::OnButtonEvent(Ref<Button> button) {
    // Close and the policy pages are answered even with the buttons locked; the helper itself
    // refuses to close during a purchase or restore.
    if (button == BTN_Close) return VIPPackSubscriptionHelper::OnClosePopup();
    if (button == BTN_PrivacyPolicy) return void(SafeOpenURL::OpenPrivacyPolicy());
    if (button == BTN_TermsOfUse) return void(SafeOpenURL::OpenTermsOfService());
    if (_lockedButtons) return;
    if (button == BTN_TryBuyWeekly) return TryBuy(s7allinoneweek);
    if (button == BTN_TryBuyMonthly) return TryBuy(s7allinonemonth);
    if (button != BTN_Restore) return;
    LockButtons(true);
    SimpleLoading::ShowPartsOfScreen();
    VIPPackSubscriptionHelper::TryRestore({this, [this] {
                                               LockButtons(false);
                                               SimpleLoading::HidePartsOfScreen();
                                               // With nothing owned after the restore the popup
                                               // stays open, its buttons usable again.
                                               if (!OwnsAnyPackage()) return;
                                               VIPPackSubscriptionHelper::OnClosePopup();
                                               SimpleToastMessage::Show(
                                                   Common::Helper::GetLanguageLocale("SETTING_RESTORE_DESC"));
                                           }});
}

void VIPPackSubscriptionView::TryBuy(EProductName product) {
    LockButtons(true);
    SimpleLoading::ShowPartsOfScreen();
    VIPPackSubscriptionHelper::TryBuy(
        product, {this, [this, product](bool isBought) {
                      SimpleLoading::HidePartsOfScreen();
                      if (!isBought) {
                          SimpleToastMessage::Show(Common::Helper::GetLanguageLocale("Purchase_Fail"));
                          return LockButtons(false);
                      }
                      // The buttons stay locked on success, and the next opening's Refresh frees
                      // them. Closing also reports the purchase to the popup's opener, before the
                      // toast is shown.
                      VIPPackSubscriptionHelper::OnClosePopup();
                      SimpleToastMessage::Show(Common::Helper::GetLanguageLocale("Purchase_Success"));
                      AnalyticsHelper::Purchase(EProductCategory::Subscription, product);
                      Taptic::Light();
                  }});
}
