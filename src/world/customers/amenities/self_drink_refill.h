#pragma once

#include "world/customers/amenities/gauge_chore.h"

class ObjectGauge;
class SelfDrink;

// The pad on which one point of the drink bar is refilled.
class SelfDrinkRefill : public GaugeChore {
public:
    Ref<SelfDrink> selfDrink;
    LINKS(selfDrink)

    Ref<ObjectGauge> refillGauge;

private:
    bool HasChore() const override;
    Amenity& Site() const override;
    bool IsDue() const override;
    float Seconds() const override;
    void OnBegin() override;
    void OnProgress() override;
    void OnStop() override;
    void OnDone() override;
};
