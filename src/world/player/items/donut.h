#pragma once

#include <vector>

#include "world/player/items/item.h"

// An item that shows one of several models, drawn anew each time that it is made.
class Donut : public Item {
public:
    std::vector<Ref<GameObject>> donuts;
    LINKS(donuts)

    void OnEnable() override;
};
