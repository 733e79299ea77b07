#include "world/customers/phone_orders/phone_order_spawner.h"

#include "engine/core/log.h"
#include "game/singletons.h"

void PhoneOrderSpawner::Awake() { Singletons::phoneOrderSpawner() = this; }

void PhoneOrderSpawner::Spawn(OrderCustomerType /*type*/, bool /*isLoadTempData*/) {
    NotBuiltYet("PhoneOrderSpawner::Spawn");
}
