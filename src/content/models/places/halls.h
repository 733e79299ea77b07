#pragma once

#include "content/models/facilities/style.h"

// What furnishes the rooms of the later restaurants.

Model StoveModel(Style style);
Model SacksModel();
Model DresserModel(Style style);
Model AquariumModel(Style style);
Model ThroneModel();
Model PianoModel(Style style);
Model FireplaceModel(Style style);
Model ColumnModel();
inline constexpr Vec3 RED_CARPET_SIZE{1.6f, 1, 1.6f};
Model RedCarpetModel();
