/*
 * Marks the customer as a normal one and returns it to the pool of its customerType.
 */
#include "world/customers/customer_normal.h"

#include "framework/gameplay/object_pool_manager.h"

void CustomerNormal::Init() {
    type = ECustomerType::Normal;
    orderCustomerType = OrderCustomerType::Total;
}

void CustomerNormal::ReturnToPool() { Pools().PushToPool(customerType, transform); }
