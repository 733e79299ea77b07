#pragma once

#include "statics/vocabulary/food_type.h"
#include "world/customers/customer.h"

// Base of the two guests whose large order the player fills against the clock.
class PhoneOrderCustomer : public Customer {
public:
    // What is still wanted of each food, and what has been handed over.
    OrderedMap<EFoodType, int> GetOrderItems() const;
    OrderedMap<EFoodType, int> GetHoldItems() const;

    void ReturnToPool() override;
};
