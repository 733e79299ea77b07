/*
 * Declares the cost area whose facility is the take-out table, with its own install and build
 * steps.
 */
#pragma once

#include "world/zones/level_cost_area.h"

class TakeOutTable;

// Builds the take-out table.
class TakeOutTableArea : public LevelCostArea {
public:
    Ref<TakeOutTable> takeOutTable;
    LINKS_WITH(LevelCostArea, takeOutTable)

    Ref<GameObject> Facility() const override;

protected:
    void Install() override;
    void Build() override;
};
