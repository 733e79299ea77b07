// Where things lie on the world map, in metres. North is +z, straight up the screen.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace MapLayout {

inline constexpr int REGION_COUNT = 3;

// The restaurants climb each island in two columns, and the road winds up between them.
inline constexpr std::array<Vec3, 10> SITES{{{-2, 0, -2},
                                             {7, 0, 10},
                                             {-2, 0, 22},
                                             {22, 0, 52},
                                             {13, 0, 64},
                                             {22, 0, 76},
                                             {0, 0, 104},
                                             {9, 0, 116},
                                             {0, 0, 128},
                                             {9, 0, 140}}};
inline constexpr int STAGE_COUNT = SITES.size();

// The paved plot round a site, and the middle of its building's front.
inline constexpr Vec3 PLOT_SIZE{8.4f, 0.06f, 7.6f};
inline constexpr float FRONT_Z = -0.8f;

std::vector<int> StagesOf(int region);
// Across from the restaurant, in the other column.
Vec3 LandmarkSpot(int stageId);
// Where the road passes the restaurant.
Vec3 Kerb(int stageId);
bool IsFlight(int stageId);
// From kerb to kerb, by road or through the air. Empty for the last stage.
std::vector<Vec3> RouteFrom(int stageId);
// The corners of a region's whole road.
std::vector<Vec3> RoadOf(int region);

}  // namespace MapLayout
