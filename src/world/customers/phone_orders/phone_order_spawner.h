#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "world/customers/customer_types.h"

// Asks the customer spawner for a phone-order customer.
class PhoneOrderSpawner : public MonoSingleton<PhoneOrderSpawner> {
public:
    void Awake() override;
    // A restored customer is there at once. A new one comes later, and not at all while another is held.
    void Spawn(OrderCustomerType type, bool isLoadTempData);
};
