/*
 * A counter customer whose customerType is also the pool key for its return.
 */
#pragma once

#include "world/stations/service/counter_customer.h"

// The everyday walk-in customer.
class CustomerNormal : public CounterCustomer {
public:
    CustomerType customerType = CustomerType::Customer;

    void Init() override;
    void ReturnToPool() override;
};
