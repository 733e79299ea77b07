/*
 * Adapts the counter customer to VIPs by tagging its type, readying its balloon after the base
 * spawn, and pooling it under its customerType.
 */
#include "world/customers/customer_vip.h"

#include "framework/gameplay/object_pool_manager.h"
#include "ui/hud/world/vip_balloon.h"

void CustomerVIP::Init() {
    type = ECustomerType::VIP;
    orderCustomerType = OrderCustomerType::Total;
}

void CustomerVIP::Spawn(Ref<Counter> target, int zoneIndex, bool isVip) {
    CounterCustomer::Spawn(target, zoneIndex, isVip);
    if (balloon) balloon->Init(VipType::Customer);
}

void CustomerVIP::ReturnToPool() { Pools().PushToPool(customerType, transform); }
