#pragma once

#include "engine/engine.h"
#include "features/shop/product.h"

// Something shown only to those who own a product: a pack that the shop sells no longer, say. It is left as it is
// until the store knows what is owned.
class IapLegacyProductItem : public Component {
public:
    EProductCategory _productCategory = EProductCategory::Nonconsumable;
    EProductName _productName = EProductName::Unknown;

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
};
