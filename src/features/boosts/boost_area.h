#pragma once

#include "world/zones/area.h"

// An ad object on the floor that offers a boost.
class BoostArea : public Area {
public:
    // The highest kind of ride that it may offer.
    int itemKindRange = 0;
};
