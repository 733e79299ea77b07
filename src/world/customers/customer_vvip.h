#pragma once

#include "world/customers/customer_types.h"
#include "world/customers/food_carrier.h"

// A guest who is only for show: a scene places it and fills its hands.
class CustomerVVIP : public FoodCarrier {
public:
    bool isVIP = true;
    OrderCustomerType customerType = OrderCustomerType::Total;
};
