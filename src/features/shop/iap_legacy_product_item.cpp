/*
 * Shows or hides its object by ownership, once on enabling and again when the store reports its
 * restore ready.
 */
#include "features/shop/iap_legacy_product_item.h"

#include "features/shop/purchase_layer.h"

void IapLegacyProductItem::OnEnable() {
    InAppPurchases().OnRestoreReady.Add(this, &IapLegacyProductItem::Refresh);
    Refresh();
}

void IapLegacyProductItem::OnDisable() { InAppPurchases().OnRestoreReady.Remove(this); }

void IapLegacyProductItem::Refresh() {
    const PurchaseLayer& store = InAppPurchases();
    if (!store.IsOwnershipKnown()) return;
    // A category that does not match the product's own hides the object, even if the product is
    // owned.
    const bool isOwned = Products::CategoryOf(_productName) == _productCategory && store.Owns(_productName);
    gameObject->SetActive(isOwned);
}
