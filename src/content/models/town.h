#pragma once

#include "content/models/facilities/style.h"

// A restaurant's neighbourhood, and the landmarks that it earns.

inline constexpr Vec3 HOUSE_SIZE{5, 2.6f, 4};
Model HouseModel(Color paint);
Model ShopModel(Color paint);
Model HydrantModel();

Model BlossomTreeModel();
Model FlowersModel(Color bloom);
Model RockModel();
Model CactusModel();

Model FountainModel(Style style);
// The signature food, huge, on a plinth.
Model StatueModel(Style style);
Model BalloonsModel(Style style);
