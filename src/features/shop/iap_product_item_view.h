#pragma once

#include "features/shop/product.h"
#include "ui/kit/views/ui_base.h"

class Button;
class TextLabel;

// One product for sale: its price on a buy button, a mark once it is owned, and a mark while the store is not ready.
// A purchase here is granted here.
class IapProductItemView : public UIBase {
public:
    Ref<Button> BTN_TryBuy, BTN_Close;
    Ref<GameObject> GO_Purchased, GO_Waiting;
    Ref<TextLabel> TMP_ProductPrice;
    LINKS(BTN_TryBuy, GO_Purchased, GO_Waiting, TMP_ProductPrice)

    EProductCategory productCategory = EProductCategory::Consumable;
    EProductName productName = EProductName::Unknown;
    // Hides the whole cell once the product is owned.
    bool isAutoClose = false;
    // After every one-time purchase that succeeded.
    Event<> PurchaseCompleteEvent;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetProductName(EProductName product);
    void RefreshAfterRestoreReady();
    void Refresh();
    void TryBuy();
    void OnButtonEvent(Ref<Button> button) override;
    void Hide();
    void ApplyProduct();
    void ShowHasEffect();

private:
    bool IsOwned() const;
    void LockButtons(bool locked) { _lockedButtons = locked; }
    void ShowFor(bool isOwned);
    void OnBought(bool isBought);

    bool _lockedButtons = false, _isStarted = false;
};
