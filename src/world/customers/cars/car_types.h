#pragma once

#include "framework/gameplay/pool_kinds.h"

// What a car has come for.
NAMED_ENUM(ECarType, Normal, VIP, Parking, Total);
