/*
 * Drives one shop entry: a waiting state until ownership is known, then either a price with a buy
 * button or a purchased mark. Refresh settles what shows, and store events, a change of product
 * and a finished purchase all lead to it. A tap on the buy button locks the buttons, goes to the
 * store or to the VIP popup, and on success grants the product and plays its effect.
 */
#include "features/shop/iap_product_item_view.h"

#include "app/haptics/taptic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/shop/in_app_product_registration.h"
#include "features/shop/offer_manager.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/text_helper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/overlays/simple_loading.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

using enum EProductName;
using namespace Products;

constexpr const char* DRAW_TIMER_ID = "DrawOfferTween";

bool IsVip(EProductName product) { return IsAmong(product, VIPPackSubscriptionHelper::PACKAGES); }
bool IsJuniorDraw(EProductName product) { return product == s9charpackj || product == s9charpackj30p; }
bool IsSeniorDraw(EProductName product) { return product == s9charpacks || product == s9charpacks30p; }

// How many draw packs end the offer of this one; 0 for a pack that no count ends.
int PackLimit(EProductName product) {
    // A maximum below 1 switches counting off, and the pack is then judged by plain ownership.
    if (IsJuniorDraw(product) && OfferManager::DrawJuniorPackMaxCount >= 1) return OfferManager::DrawJuniorPackMaxCount;
    if (IsSeniorDraw(product) && OfferManager::DrawSeniorPackMaxCount >= 1) return OfferManager::DrawSeniorPackMaxCount;
    return 0;
}

// 499 cents become "$4.99".
std::string BasePrice(EProductName product) { return Format("${0:0.00}", PriceCents(product) / 100.0); }

// The icons that fly in after a purchase: a display, not the amount granted.
struct Effect {
    // The lists below fill these in order: {20} is 20 jewels, and {0, 30, true} is 30 money with
    // the sound.
    int jewels = 0, money = 0;
    bool sounds = false;
};

Effect EffectOf(EProductName product) {
    if (product == specialoffer || IsAmong(product, ADS_FREE) || IsSeniorDraw(product)) return {20};
    if (IsAmong(product, GROWTH_OFFER) || IsAmong(product, STARTER)) return {0, 30, true};
    if (product == premiumpro) return {30, 30, true};
    if (product == boosters) return {0, 10, true};
    // Tested ahead of the wider VIP check, which would answer 3 for a member of its group.
    if (product == Sub_Weekly_VipPackage || product == Sub_Monthly_VipPackage) return {9};
    if (IsVip(product)) return {3};
    if (IsAmong(product, PREMIUM_PRO)) return {55, 0, true};
    switch (product) {
        case s7gem25: return {25};
        case s7gem55:
        case s7gem90:
        case s7gem75off20: return {55};
        case s7gem150:
        case s7gem150off30: return {70};
        case s7gem250:
        case s7gem350off40:
        case s7gem330off50: return {120};
        case s7gem750: return {180};
        case s9charpackj:
        case s9charpackj30p: return {10};
        // With both counts at 0 and no sound, ShowHasEffect does nothing.
        default: return {};
    }
}

}  // namespace

void IapProductItemView::Start() {
    // Set before the first Refresh, and read by OnEnable to tell a first showing from a later one.
    _isStarted = true;
    TMP_ProductPrice->SetText("-");
    BTN_TryBuy->gameObject->SetActive(false);
    GO_Purchased->SetActive(false);
    GO_Waiting->SetActive(true);
    Refresh();
}

// A purchase elsewhere can make this one owned too: a discount of the same pack, or one that takes its place.
void IapProductItemView::OnEnable() {
    InAppPurchases().OnRestoreReady.Add(this, &IapProductItemView::RefreshAfterRestoreReady);
    InAppPurchases().OnPurchased.Add(this, [this](EProductName) { RefreshAfterRestoreReady(); });
    // On the first enabling Start has yet to put up the waiting state, and it refreshes by itself
    // afterwards. Later enablings have no Start to rely on.
    if (_isStarted) Refresh();
}

void IapProductItemView::OnDisable() {
    InAppPurchases().OnRestoreReady.Remove(this);
    InAppPurchases().OnPurchased.Remove(this);
}

void IapProductItemView::SetProductName(EProductName product) {
    productName = product;
    productCategory = CategoryOf(product);
    // An entry that is hidden now catches up through OnEnable when it is shown.
    if (gameObject->ActiveInHierarchy()) Refresh();
}

void IapProductItemView::RefreshAfterRestoreReady() {
    if (gameObject->ActiveInHierarchy()) Refresh();
}

bool IapProductItemView::IsOwned() const {
    const PurchaseLayer& store = InAppPurchases();
    // One product of a group stands for all of them: owning any ad-free product marks every entry
    // of that group as purchased. The same goes for the two groups below.
    if (IsAmong(productName, ADS_FREE) && store.OwnsAny(ADS_FREE)) return true;
    if (IsAmong(productName, PREMIUM_PRO) && store.OwnsAny(PREMIUM_PRO)) return true;
    if (IsVip(productName) && store.OwnsAny(VIPPackSubscriptionHelper::PACKAGES)) return true;
    // A counted pack is finished by number, not by ownership: with a limit of 5 it stays on sale
    // at 4 and shows as purchased at 5.
    if (const int limit = PackLimit(productName)) return OfferManager::DrawPackCount() >= limit;
    return store.Owns(productName);
}

void IapProductItemView::ShowFor(bool isOwned) {
    BTN_TryBuy->gameObject->SetActive(!isOwned);
    GO_Purchased->SetActive(isOwned);
    GO_Waiting->SetActive(false);
    // With isAutoClose the entry disappears as soon as it is found to be owned, even if nothing
    // was bought through it.
    if (isOwned && isAutoClose) Hide();
}

void IapProductItemView::Refresh() {
    // Returns before touching the display, so what is on screen stays until the store knows more.
    if (!InAppPurchases().IsOwnershipKnown()) return LockButtons(true);
    LockButtons(false);
    if (CategoryOf(productName) == EProductCategory::Unknown) return;
    const bool isOwned = IsOwned();
    ShowFor(isOwned);
    if (isOwned) return;
    // Counted packs show their base price with the progress behind it, such as "$4.99 (2/5)" for
    // 499 cents, two packs and a limit of five.
    if (const int limit = PackLimit(productName)) {
        TMP_ProductPrice->SetText(
            Format("{0} <size=70%>({1}/{2})</size>", BasePrice(productName), OfferManager::DrawPackCount(), limit));
        return;
    }
    const std::string price = InAppPurchases().PriceText(productName);
    // The store's own text comes first, in the player's currency; the base price stands in while
    // there is none.
    TMP_ProductPrice->SetText(price.empty() ? BasePrice(productName) : price);
}

void IapProductItemView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_Close) return Hide();
    // The lock is checked for buying only, so that a second tap cannot start another purchase
    // while one is under way.
    if (button == BTN_TryBuy && !_lockedButtons) TryBuy();
}

void IapProductItemView::Hide() { gameObject->SetActive(false); }

void IapProductItemView::TryBuy() {
    // VIP subscriptions are bought in their own popup. Its answer comes to this callback and not
    // to OnBought, so the entry raises no PurchaseCompleteEvent on this path; a change to what
    // follows a purchase has to consider both places.
    if (IsVip(productName) && productCategory == EProductCategory::Subscription) {
        LockButtons(true);
        return VIPPackSubscriptionHelper::ShowPopupView({this, [this](bool isBought) {
                                                             LockButtons(false);
                                                             if (!isBought) return;
                                                             Refresh();
                                                             ApplyProduct();
                                                             ShowHasEffect();
                                                         }});
    }
    // The timer is found by its id alone, so no handle to it is needed here.
    if (IsJuniorDraw(productName) || IsSeniorDraw(productName)) Tweens::KillId(DRAW_TIMER_ID);
    LockButtons(true);
    SimpleLoading::ShowPartsOfScreen();
    InAppPurchases().Purchase(productName, {this, &IapProductItemView::OnBought});
}

void IapProductItemView::OnBought(bool isBought) {
    // Lock and loading screen are lifted before the answer is looked at, so a failed purchase
    // leaves the entry ready for another try.
    LockButtons(false);
    SimpleLoading::HidePartsOfScreen();
    if (!isBought) return SimpleToastMessage::Show(Common::Helper::GetLanguageLocale("Purchase_Fail"));
    AnalyticsHelper::Purchase(productCategory, productName);
    Refresh();
    ApplyProduct();
    ShowHasEffect();
    // Refresh has closed the entry already if the product now counts as owned. This covers one
    // that can be bought again and so never does.
    if (isAutoClose) Hide();
    SimpleToastMessage::Show(Common::Helper::GetLanguageLocale("Purchase_Success"));
    Taptic::Light();
    // Comes last, when the product has been applied and the entry is up to date.
    PurchaseCompleteEvent.Raise();
}

void IapProductItemView::ApplyProduct() { InAppProductRegistration::ApplyProduct(productName); }

void IapProductItemView::ShowHasEffect() {
    const Effect effect = EffectOf(productName);
    // The icons spread from the buy button's place, though Refresh may have hidden the button by
    // now.
    const Ref<Transform> from = BTN_TryBuy->transform;
    if (effect.jewels > 0)
        Common::Helper::CurrencyEffectorPlay(Hud().jewelEffector, {.count = effect.jewels, .spreadOrigin = from});
    // Not an alternative to the jewels: premiumpro sends 30 of each.
    if (effect.money > 0)
        Common::Helper::CurrencyEffectorPlay(Hud().moneyEffector, {.count = effect.money, .spreadOrigin = from});
    if (effect.sounds) Sounds().PlayFXOneShot(SoundId::GetMoney);
}
