#pragma once

#include "world/customers/amenities/gauge_chore.h"

class ObjectGauge;
class Parking;

// The pad from which one spot's overdue car is sent off.
class ParkingEnforcement : public GaugeChore {
public:
    Ref<Parking> parking;
    LINKS(parking)

    Ref<ObjectGauge> enforcementGauge;

private:
    bool HasChore() const override;
    Amenity& Site() const override;
    bool IsDue() const override;
    float Seconds() const override;
    void OnBegin() override;
    void OnStop() override;
    void OnDone() override;
};
