/*
 * Ties a RestRoom to a LevelCostArea pad, which supplies the price, and extends its Install.
 */
#pragma once

#include "world/zones/level_cost_area.h"

class RestRoom;

// Builds a rest room.
class RestRoomArea : public LevelCostArea {
public:
    Ref<RestRoom> restroom;
    LINKS_WITH(LevelCostArea, restroom)

    Ref<GameObject> Facility() const override;

protected:
    void Install() override;
};
