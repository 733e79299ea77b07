/*
 * Turns a request for a phone-order customer into either a direct spawn call or a flag left on the
 * customer spawner.
 */
#include "world/customers/phone_orders/phone_order_spawner.h"

#include "world/customers/customer_spawner.h"
#include "world/customers/phone_orders/phone_order_manager.h"

void PhoneOrderSpawner::Awake() { Singletons::phoneOrderSpawner() = this; }

void PhoneOrderSpawner::Spawn(OrderCustomerType type, bool isLoadTempData) {
    CustomerSpawner& spawner = *Singletons::customerSpawner();
    if (isLoadTempData) return spawner.SpawnPhoneOrderCustomerForLoadTempData(type);
    // A restored customer has returned above, so an order already held turns away new requests
    // only.
    if (PhoneOrders().customer) return;
    if (type == OrderCustomerType::TableCustomer) spawner.isSpawnTablePhoneOrder = true;
    if (type == OrderCustomerType::DeliveryCustomer) spawner.isSpawnDeliveryPhoneOrder = true;
}
