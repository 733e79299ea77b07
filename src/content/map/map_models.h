// The world map's recipes. Unlike other models, those that stand on the map face -z, towards its camera.
#pragma once

#include "content/kit/model.h"

inline constexpr Color MAP_SEA_COLOR = Color::Hex(0x45C4EA);

// These two are in the map's own space, with everything that stands on them but the restaurants.
Model MapIslandModel(int region);
Model MapSeaModel();

// At the origin of its site.
Model MapPlotModel(int stageId);
Model MapRestaurantModel(int stageId);
// One leaf of its sliding door.
Model MapDoorLeafModel();

// What stands across from a restaurant, within about four metres.
Model MapLandmarkModel(int stageId);
Model MapTreeModel(Color leaves);
Model MapFirModel();
Model MapCottageModel(Color roof);
Model MapBoatModel(Color sail);
// Faces +z, as the cars do.
Model MapAirplaneModel();
