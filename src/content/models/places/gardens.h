#pragma once

#include "content/models/facilities/style.h"

// What grows and grazes round the later restaurants.

Model CypressModel();
Model SnowyPineModel();
Model TopiaryModel(Color pot);
// These two are rows along x, 2 long.
Model LavenderModel();
Model HedgeModel(Color blossom);
Model SunflowersModel();
Model BeehiveModel();
Model SheepModel();
Model SwanModel();
Model TentModel(Color cloth);
Model CampfireModel();
