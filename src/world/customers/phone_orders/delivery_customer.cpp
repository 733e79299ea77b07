/*
 * Marks the customer as a courier and sends it off as soon as its order is settled, with no meal
 * in between.
 */
#include "world/customers/phone_orders/delivery_customer.h"

#include "game/stage/stage_object_lists.h"
#include "world/stations/service/counter.h"

void DeliveryCustomer::Init() {
    type = ECustomerType::Delivery;
    orderCustomerType = OrderCustomerType::DeliveryCustomer;
    PhoneOrderCustomer::Init();
}

void DeliveryCustomer::Eat(bool isHappy) {
    // With the trigger off, no more food is accepted while it leaves.
    phoneOrder->InActiveCollider();
    Exit(isHappy);
}

void DeliveryCustomer::RestorePlace(const CustomerData&) {
    transform->LookAt(Game().Objects().zoneCounters.at(ZoneIndex()).at(0)->transform->Position());
}
