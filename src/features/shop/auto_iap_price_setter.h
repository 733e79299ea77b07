#pragma once

#include "engine/engine.h"
#include "features/shop/product.h"

class TextLabel;

// A label that shows one product's price as the store writes it, once the store has given its prices. "-" until then.
class AutoIapPriceSetter : public Component {
public:
    // Shared by every label: the prices are asked for once a run.
    NAMED_ENUM(EInitState, None, Initing, Done);

    Ref<TextLabel> _priceTmp;
    LINKS(_priceTmp)

    EProductCategory _productCategory = EProductCategory::Consumable;
    EProductName _productName = EProductName::Unknown;
    // The full price that a discount is set against.
    bool isStruckThrough = false;

    void Start() override;

    // Takes effect at the label's first frame.
    void SetProductName(EProductName product);
    static EInitState InitState();

private:
    Routine Co_Start();
};
