#pragma once

#include "features/shop/product.h"
#include "ui/hud/ui_manager.h"

class Button;
class DrawStoreView;
class HudButton;
class RectTransform;
class ScrollRect;

// The shop: its HUD button, and the screen of its sections, which keeps one slot of each discounted pack shown. It also
// fronts the staff collection's draw store, which counts as the shop being open.
class StoreView : public Component {
public:
    // The sections that show one slot at a time, and the products of their slots.
    NAMED_ENUM(ESlotGroup, AdsFree, PremiumPro, Jewel150);
    // What the list gives up at its foot to the banner while ads are on: the screen lies under the banner.
    static constexpr float BANNER_ROOM = 175;
    // Of that, what it takes back once ads are gone. The window moves down by half of it, so that its top stays under
    // the counters and its foot comes near the screen's.
    static constexpr float STRIP_GAIN = 146;
    // The height of the screen for which the list's own height is chosen.
    static constexpr float LAID_OUT_HEIGHT = 1280;

    Ref<HudButton> storeButton;
    Ref<GameObject> iapStoreButtonReddot, screen;
    Ref<ScrollRect> scroll;
    // Its bottom leaves room for the banner, unless ads are off.
    Ref<RectTransform> viewport, window;
    Ref<Button> closeButton;
    // The first holds the earlier VIP packages, the second the later ones.
    Ref<GameObject> subscriptionSlot1, subscriptionSlot2, noAdsSlot;
    Ref<GameObject> adsFreePackPurchaseSlot, adsFreePack15PerPurchaseSlot, adsFreePack30PerPurchaseSlot;
    Ref<GameObject> premiumProPurchaseSlot, premiumPro10PerPurchaseSlot, premiumPro20PerPurchaseSlot;
    Ref<GameObject> jewel150Slot, jewel150Off40Slot;
    LINKS(storeButton, iapStoreButtonReddot, screen, scroll, viewport, window, closeButton, subscriptionSlot1,
          subscriptionSlot2, noAdsSlot, adsFreePackPurchaseSlot, adsFreePack15PerPurchaseSlot,
          adsFreePack30PerPurchaseSlot, premiumProPurchaseSlot, premiumPro10PerPurchaseSlot,
          premiumPro20PerPurchaseSlot, jewel150Slot, jewel150Off40Slot)

    // Opening and closing the screen, and whether it is shown.
    Event<bool> OpenIAPStoreEvent;

    void Awake() override;
    void Start() override;

    // Unforced, only while no door closes and the camera may focus, or the draw tutorial plays.
    void IAPStoreOpen(bool isForceOpen);
    void IAPStoreOpen();
    void IAPStoreClose();
    // The shop screen or the draw store.
    bool IsOpen() const;
    bool IsScreenOpen() const { return screen->ActiveSelf(); }
    static bool IsDrawStoreOpen();

    // Each logs when there is no draw store, and then does nothing.
    static void DrawStoreOpen(Callback<> complete = {});
    static void DrawStoreOpenAfterDraw();
    static void DrawStoreClose(Callback<> complete = {});
    static void DrawStoreCloseBeforeDraw();
    static Ref<DrawStoreView> GetDrawStoreView();
    // The draw store's close button; empty while there is no draw store.
    static Ref<Button> BtnDrawStoreClose();

    void OpenStoreButtonUI(bool isAnimation);
    void CloseStoreButtonUI();

    // The slot of that product is shown in its group, and the others hidden. Other products change nothing.
    void ShowSlotOf(EProductName product);
    // Back to the full-price slots.
    void ShowFullPriceSlotOf(EProductName product);

private:
    void ShowSlots(ESlotGroup group, int shown);
    // Its list, and so the window, ends above the banner while ads are on, and runs down to the foot otherwise.
    void FitList();

    float _fullHeight = 0;
};
