#pragma once

#include "engine/core/event.h"

// The VIP subscription and its daily jewels.
namespace VIPPackSubscriptionHelper {

void Init(bool forced, Callback<> done);
bool HasAllInOneProduct();
bool HasAllInOneProduct2();
void TryGetJewels(int amountPerDay, bool isPurchase);

}  // namespace VIPPackSubscriptionHelper
