#pragma once

#include "features/shop/product.h"

// The way into the VIP plans from outside the shop: what is bought there is granted here.
namespace VIPPackSubscriptionPopupView {

inline constexpr EProductCategory PRODUCT_CATEGORY = EProductCategory::Subscription;
inline constexpr EProductName PRODUCT_NAME = EProductName::s7allinoneweek;
inline constexpr int EFFECT_JEWELS = 3;

void Open();
void ApplyProduct();
void ShowHasEffect();

}  // namespace VIPPackSubscriptionPopupView
