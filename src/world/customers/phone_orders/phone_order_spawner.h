#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "world/customers/customer_types.h"

// Asks the customer spawner for a phone-order customer.
class PhoneOrderSpawner : public MonoSingleton<PhoneOrderSpawner> {
public:
    void Awake() override;
    void Spawn(OrderCustomerType type, bool isLoadTempData);
};
