#pragma once

#include "engine/core/enum.h"

// The two halves of a stage. Total also stands for "between them".
NAMED_ENUM(Zone, Zone_1, Zone_2, Total);

inline constexpr int ZONE_COUNT = ToInt(Zone::Total);
