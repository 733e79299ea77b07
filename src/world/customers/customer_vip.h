#pragma once

#include "world/stations/service/counter_customer.h"

class VipBalloon;

// A walk-in customer who pays more and always stops at an amenity.
class CustomerVIP : public CounterCustomer {
public:
    CustomerVIPType customerType = CustomerVIPType::VIPCustomer;
    Ref<VipBalloon> balloon;

    void Init() override;
    void Spawn(Ref<Counter> target, int zoneIndex, bool isVip) override;
    void ReturnToPool() override;
};
