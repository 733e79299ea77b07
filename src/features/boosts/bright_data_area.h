#pragma once

#include "world/zones/area.h"

// An object on the floor that asks for the data-sharing consent.
class BrightDataArea : public Area {
public:
};
