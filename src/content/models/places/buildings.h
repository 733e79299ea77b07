#pragma once

#include "content/kit/model.h"

// The neighbours of the later restaurants. Their doors are at +z.

// A ridge along z over a rectangle, with its eaves at the origin's height.
Model GableRoof(float width, float height, float depth, Color color);

inline constexpr Vec3 TOWNHOUSE_SIZE{4, 4.4f, 4};
// With shutters, balconies and a steep slate roof.
Model TownhouseModel(Color paint);
// With a bay window and a gable to the street.
Model BrickHouseModel(Color door, Color roof);
Model BeachHutModel(Color paint);

inline constexpr float RAMPART_LENGTH = 6;
Model RampartModel();
Model TurretModel(Color roof, Color flag);
Model SentryBoxModel(Color paint);
