#include "features/shop/vip_pack_subscription_helper.h"

#include "engine/core/log.h"

void VIPPackSubscriptionHelper::Init(bool, Callback<>) { NotBuiltYet("VIPPackSubscriptionHelper::Init"); }
bool VIPPackSubscriptionHelper::HasAllInOneProduct() {
    NotBuiltYet("VIPPackSubscriptionHelper::HasAllInOneProduct");
    return {};
}
bool VIPPackSubscriptionHelper::HasAllInOneProduct2() {
    NotBuiltYet("VIPPackSubscriptionHelper::HasAllInOneProduct2");
    return {};
}
void VIPPackSubscriptionHelper::TryGetJewels(int, bool) { NotBuiltYet("VIPPackSubscriptionHelper::TryGetJewels"); }
