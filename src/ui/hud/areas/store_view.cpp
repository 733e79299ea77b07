/*
 * Runs the shop screen and its HUD button. Opening pushes the shop onto the contents stack, picks
 * the subscription slot, fits the list to the screen and turns the world camera off; closing
 * undoes the push, the camera and the counters. The stack can also close and reopen the shop
 * through the two handlers registered in `Awake`, which go through the same open and close
 * methods. Discount slots are chosen apart from this, by product, and the draw store calls are
 * passed straight on.
 */
#include "ui/hud/areas/store_view.h"

#include <algorithm>

#include "app/user/user.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/entitlements.h"
#include "features/shop/time_reward/time_reward_helper.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "features/staff/draw/draw_store_view.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/transition_manager.h"
#include "world/player/camera/follow_camera.h"

namespace {

using enum EProductName;
using namespace Products;

// Which slot of its group a product fills: 0 full price, 1 and 2 the discounts.
std::optional<std::pair<StoreView::ESlotGroup, int>> SlotOf(EProductName product) {
    using G = StoreView::ESlotGroup;
    // Each line pairs the two variants of one offer, so both light the same slot:
    // `off30adsfreepack` and `s7adsfreepackoff30` both give AdsFree, 2.
    if (product == AdsFreePack || product == s7adsfreepack) return std::pair(G::AdsFree, 0);
    if (product == off15adsfreepack || product == s7adsfreepackoff15) return std::pair(G::AdsFree, 1);
    if (product == off30adsfreepack || product == s7adsfreepackoff30) return std::pair(G::AdsFree, 2);
    if (product == PremiumPro || product == s7premiumpro) return std::pair(G::PremiumPro, 0);
    if (product == off10premiumpro || product == s7premiumprooff10) return std::pair(G::PremiumPro, 1);
    if (product == off20premiumpro || product == s7premiumprooff20) return std::pair(G::PremiumPro, 2);
    if (product == s7gem150off30) return std::pair(G::Jewel150, 1);
    return std::nullopt;
}

}  // namespace

StoreView& UIManager::Store() { return Area<StoreView>(); }

void StoreView::Awake() {
    // Taken before `FitList` first resizes the viewport. Each fit starts from this height, so
    // repeated fits do not add up.
    _fullHeight = viewport->SizeDelta().y;
    closeButton->onClick.Add(this, &StoreView::IAPStoreClose);
    // `IAPStoreClose` pops the shop as usual, but the stack ignores that pop while it is making
    // room. `done` ends that state, so it must come after the close.
    const auto close = [this](EContents, Callback<> done) {
        IAPStoreClose();
        done();
        return true;
    };
    // Here it is the push inside `IAPStoreOpen` that the stack ignores, as the shop's entry is
    // still on it.
    const auto reopen = [this](EContents, Callback<> done) {
        IAPStoreOpen();
        done();
        return true;
    };
    ContentsStack::Register(EContents::Store, this, {close, reopen});
    // Ads can go off while the shop is on screen, and the list then has to grow at once. A hidden
    // shop is fitted when it opens.
    User::RefreshNoAds().Add(this, [this] {
        if (IsScreenOpen()) FitList();
    });
}

void StoreView::Start() {
    TimeRewardHelper::Init();
    noAdsSlot->SetActive(Game().Switches().abNoAds == 0);
}

void StoreView::IAPStoreOpen(bool isForceOpen) {
    const bool isDrawTutorial = TutorialManager::IsPlayingType(ETutorialType::Draw);
    // The draw tutorial stands in for the camera's consent, but not for the doors: a running
    // transition still blocks the opening.
    const bool isFree =
        !Singletons::transitionManager()->IsTransitioning() && (GameCamera().EnableFocus() || isDrawTutorial);
    // Forcing skips these conditions alone. The overload called here still refuses while purchases
    // are being restored or the screen is already shown.
    if (isForceOpen || isFree) IAPStoreOpen();
}

bool StoreView::IsOpen() const { return IsScreenOpen() || IsDrawStoreOpen(); }

bool StoreView::IsDrawStoreOpen() { return DrawStore::IsDrawStoreOpen(); }

void StoreView::DrawStoreOpen(Callback<> complete) { DrawStore::DrawStoreOpen(std::move(complete)); }

void StoreView::DrawStoreOpenAfterDraw() { DrawStore::DrawStoreOpenAfterDraw(); }

void StoreView::DrawStoreClose(Callback<> complete) { DrawStore::DrawStoreClose(std::move(complete)); }

void StoreView::DrawStoreCloseBeforeDraw() { DrawStore::DrawStoreCloseBeforeDraw(); }

Ref<DrawStoreView> StoreView::GetDrawStoreView() { return DrawStoreView::Instance(); }

Ref<Button> StoreView::BtnDrawStoreClose() {
    const Ref<DrawStoreView> store = GetDrawStoreView();
    return store ? store->_btnDrawStoreClose : Ref<Button>();
}

void StoreView::IAPStoreOpen() {
    // A second opening would push the shop twice, while one closing pops it once.
    if (!Game().Purchases().isEndRestore || IsScreenOpen()) return;
    // The content on top is asked to close here, before the shop's own screen appears.
    ContentsStack::Push(EContents::Store);
    // Exactly one of the two subscription slots is active after this.
    const bool firstTier = VIPPackSubscriptionHelper::HasAllInOneProduct();
    subscriptionSlot1->SetActive(firstTier);
    subscriptionSlot2->SetActive(!firstTier);
    screen->SetActive(true);
    // Done at each opening, as the ads state may have changed while the shop was hidden.
    FitList();
    scroll->SetVerticalNormalizedPosition(1);
    Hud().Counters().ActiveCurrencyAtPopup(true);
    OpenIAPStoreEvent.Raise(true);
    // The world camera stays off until `IAPStoreClose` turns it back on.
    GameCamera().camera->SetEnabled(false);
}

void StoreView::FitList() {
    // A screen taller than the one that the shop is laid out for lets the list show more.
    const float spare = std::max(RectOf(*screen)->ParentRect()->Size().y - LAID_OUT_HEIGHT, 0.f);
    const bool isBannerShown = !User::NoAds();
    // With 200 to spare, the list gets its full height plus 25 while the banner shows (200 - 175),
    // and plus 171 without it (200 - 175 + 146).
    viewport->SetSize(AXIS_Y, _fullHeight + spare - BANNER_ROOM + (isBannerShown ? 0 : STRIP_GAIN));
    // Without the banner the window sits at -73, half of the gain; with it, at 0.
    window->SetAnchoredPosition({window->AnchoredPosition().x, isBannerShown ? 0 : -STRIP_GAIN / 2});
}

void StoreView::IAPStoreClose() {
    // `Pop` takes off whatever entry is on top, so closing a shop that is not open would drop
    // another content's entry.
    if (!IsScreenOpen()) return;
    // Comes before `Pop`, which may reopen the content below right away; whatever that one does to
    // the camera then stands.
    GameCamera().camera->SetEnabled(true);
    ContentsStack::Pop(EContents::Store);
    screen->SetActive(false);
    Hud().Counters().ActiveCurrencyAtPopup(false);
    OpenIAPStoreEvent.Raise(false);
}

void StoreView::OpenStoreButtonUI(bool isAnimation) {
    // The boxes are left alone too when the button is already there.
    if (storeButton->IsShown()) return;
    Hud().jewelBox->SetActive(true);
    if (Hud().tokenBox) Hud().tokenBox->SetActive(true);
    storeButton->Show(isAnimation);
}

void StoreView::CloseStoreButtonUI() {
    storeButton->Hide();
    // Both boxes go only when both balances are used up: with 0 jewels and 3 tokens, both stay.
    if (Game().Wallets().Jewel() <= 0 && Game().Wallets().Token() <= 0) {
        Hud().jewelBox->SetActive(false);
        if (Hud().tokenBox) Hud().tokenBox->SetActive(false);
    }
    Hud().BoostIconSizeChange();
}

// Lists the slots of the group in the order that `SlotOf` numbers them, full price first, and
// leaves active the one whose index is `shown`.
void StoreView::ShowSlots(ESlotGroup group, int shown) {
    using G = ESlotGroup;
    const std::array<Ref<GameObject>, 3> slots =
        group == G::AdsFree
            ? std::array{adsFreePackPurchaseSlot, adsFreePack15PerPurchaseSlot, adsFreePack30PerPurchaseSlot}
        : group == G::PremiumPro
            ? std::array{premiumProPurchaseSlot, premiumPro10PerPurchaseSlot, premiumPro20PerPurchaseSlot}
            : std::array{jewel150Slot, jewel150Off40Slot, Ref<GameObject>()};
    // The jewel group has no third slot, so its empty reference is skipped.
    for (int i = 0; i < std::ssize(slots); ++i)
        if (slots[i]) slots[i]->SetActive(i == shown);
}

void StoreView::ShowSlotOf(EProductName product) {
    if (const auto slot = SlotOf(product)) ShowSlots(slot->first, slot->second);
}

// Takes any product of a pack's list, discounted or not, and puts that pack's group back to slot
// 0.
void StoreView::ShowFullPriceSlotOf(EProductName product) {
    const bool isAdsFree = IsAmong(product, ADS_FREE);
    const bool isPremium = IsAmong(product, PREMIUM_PRO);
    if (isAdsFree) ShowSlots(ESlotGroup::AdsFree, 0);
    if (isPremium) ShowSlots(ESlotGroup::PremiumPro, 0);
    if (product == s7gem150off30) ShowSlots(ESlotGroup::Jewel150, 0);
}
