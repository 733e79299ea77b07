/*
 * Ties a SelfDrink to a LevelCostArea pad, which supplies the price, and extends its Install.
 */
#pragma once

#include "world/zones/level_cost_area.h"

class SelfDrink;

// Builds a drink bar.
class SelfDrinkArea : public LevelCostArea {
public:
    Ref<SelfDrink> selfDrink;
    LINKS_WITH(LevelCostArea, selfDrink)

    Ref<GameObject> Facility() const override;

protected:
    void Install() override;
};
