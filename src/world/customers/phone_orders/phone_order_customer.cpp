#include "world/customers/phone_orders/phone_order_customer.h"

#include "engine/core/log.h"

OrderedMap<EFoodType, int> PhoneOrderCustomer::GetOrderItems() const {
    NotBuiltYet("PhoneOrderCustomer::GetOrderItems");
    return {};
}

OrderedMap<EFoodType, int> PhoneOrderCustomer::GetHoldItems() const {
    NotBuiltYet("PhoneOrderCustomer::GetHoldItems");
    return {};
}

void PhoneOrderCustomer::ReturnToPool() { NotBuiltYet("PhoneOrderCustomer::ReturnToPool"); }
