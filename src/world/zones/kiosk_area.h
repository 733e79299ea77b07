/*
 * Ties a Kiosk to a LevelCostArea pad, which supplies the price, and extends its Install and
 * Build.
 */
#pragma once

#include "world/zones/level_cost_area.h"

class Kiosk;

// Builds the self-order kiosk.
class KioskArea : public LevelCostArea {
public:
    Ref<Kiosk> kiosk;
    LINKS_WITH(LevelCostArea, kiosk)

    Ref<GameObject> Facility() const override;

protected:
    void Install() override;
    void Build() override;
};
