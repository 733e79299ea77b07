#pragma once

#include "world/zones/level_cost_area.h"

class SkinRoom;

// Builds the skin room, and on the first stage shows the player its shop.
class SkinRoomArea : public LevelCostArea {
public:
    Ref<SkinRoom> skinRoom;
    LINKS_WITH(LevelCostArea, skinRoom)

    Ref<GameObject> Facility() const override;

protected:
    void Build() override;
    void OnPresented() override;
};
