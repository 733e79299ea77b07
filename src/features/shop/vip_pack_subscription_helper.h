#pragma once

// The VIP subscription and its daily jewels.
namespace VIPPackSubscriptionHelper {

bool HasAllInOneProduct();
bool HasAllInOneProduct2();
void TryGetJewels(int amountPerDay, bool isPurchase);

}  // namespace VIPPackSubscriptionHelper
