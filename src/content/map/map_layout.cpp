/*
 * Derives kerbs, bends, landmarks, roads and flight paths from the site table and the region of
 * each stage. The side on which the neighbouring column lies decides where a landmark stands and
 * which way the road turns. Roads and driving routes share the same bends, so a car stays on the
 * asphalt.
 */
#include "content/map/map_layout.h"

#include "game/map/world_map_counters.h"

namespace MapLayout {
namespace {

constexpr float KERB_DISTANCE = 5.2f, BEND_DISTANCE = 5.9f, LANDMARK_DISTANCE = 9.5f;
constexpr float CRUISING_HEIGHT = 7;
constexpr int FLIGHT_LEGS = 12;

int RegionOf(int stageId) { return WorldMapCounters::RegionOf(stageId); }

// +1 when the other column lies to the east.
float Inwards(int stageId) {
    // The next stage is no guide at the end of a region, so the one before it is used. A region
    // therefore needs at least two stages.
    const int neighbour = stageId + 1 == STAGE_COUNT || IsFlight(stageId) ? stageId - 1 : stageId + 1;
    return SITES.at(neighbour).x > SITES.at(stageId).x ? 1 : -1;
}

Vec3 Bend(int stageId) { return Kerb(stageId) - Vec::RIGHT * Inwards(stageId) * BEND_DISTANCE; }

}  // namespace

std::vector<int> StagesOf(int region) {
    std::vector<int> stages;
    for (int stageId = 0; stageId < STAGE_COUNT; ++stageId)
        if (RegionOf(stageId) == region) stages.push_back(stageId);
    return stages;
}

Vec3 LandmarkSpot(int stageId) { return SITES.at(stageId) + Vec3(Inwards(stageId) * LANDMARK_DISTANCE, 0, 0.5f); }

Vec3 Kerb(int stageId) { return SITES.at(stageId) - Vec::FORWARD * KERB_DISTANCE; }

bool IsFlight(int stageId) { return stageId + 1 < STAGE_COUNT && RegionOf(stageId) != RegionOf(stageId + 1); }

std::vector<Vec3> RouteFrom(int stageId) {
    if (stageId + 1 == STAGE_COUNT) return {};
    const Vec3 start = Kerb(stageId), end = Kerb(stageId + 1), bend = Bend(stageId);
    // From stage 0 at (-2, -7.2) this goes west to x -7.9, north to z 4.8, then east to (7, 4.8).
    if (!IsFlight(stageId)) return {start, bend, {bend.x, 0, end.z}, end};

    // It takes off along the road, and so swings wide of the building that it leaves.
    const Vec3 wide{(start.x + end.x) / 2 + (end.x - start.x) * 0.4f, 0, start.z + 2};
    std::vector<Vec3> route;
    for (int leg = 0; leg <= FLIGHT_LEGS; ++leg) {
        const float along = static_cast<float>(leg) / FLIGHT_LEGS;
        // A quadratic curve that bends towards the wide point without touching it.
        const Vec3 ground = glm::mix(glm::mix(start, wide, along), glm::mix(wide, end, along), along);
        // Height is 0 at both kerbs, 5.25 a quarter of the way along and 7 halfway.
        route.push_back(ground + Vec::UP * CRUISING_HEIGHT * 4.f * along * (1 - along));
    }
    return route;
}

std::vector<Vec3> RoadOf(int region) {
    const std::vector<int> stages = StagesOf(region);
    // Mirrors the first bend about the kerb, so the road also runs on past the first restaurant.
    // The region must not be empty.
    std::vector<Vec3> corners{2.f * Kerb(stages.front()) - Bend(stages.front())};
    for (const int stageId : stages) {
        corners.push_back(Bend(stageId));
        if (stageId != stages.back()) corners.emplace_back(Bend(stageId).x, 0, Kerb(stageId + 1).z);
    }
    return corners;
}

}  // namespace MapLayout
