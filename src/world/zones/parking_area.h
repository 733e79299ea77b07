#pragma once

#include "world/zones/level_cost_area.h"

class Parking;

// Builds the parking lot. Its ad form does not wait for the remote switch.
class ParkingArea : public LevelCostArea {
public:
    Ref<Parking> parking;
    LINKS_WITH(LevelCostArea, parking)

    Ref<GameObject> Facility() const override;

protected:
    bool OffersAd() const override { return isADArea; }
    void Install() override;
};
