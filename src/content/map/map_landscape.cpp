/*
 * Builds the land and the sea of the world map as two kinds of model. An island begins as a list
 * of discs round its stages and road corners; the same list shapes the ground, bounds the planting
 * and keeps boats, waves and buoys off the shore. Scatter walks a jittered grid, and its callers
 * turn down points that fall on roads, plots, landmarks or land. Land has its grass at height 0,
 * while whatever floats is modelled at 0 and lowered to sea level at the end.
 */
#include "content/kit/shapes.h"
#include "content/map/map_layout.h"
#include "content/map/map_models.h"
#include "content/models/scenery.h"
#include "content/models/town.h"
#include "engine/core/random.h"

using namespace palette;
using namespace MapLayout;

namespace {

constexpr float SEA_LEVEL = -0.9f, BEACH_WIDTH = 1.3f, SHALLOWS_WIDTH = 3;
constexpr float ROAD_WIDTH = 2.1f;
// The part of the sea that the camera can be over.
constexpr Vec2 SEA_FROM{-36, -28}, SEA_TO{56, 168};

struct Climate {
    Color grass;
    std::array<Color, 3> leaves, roofs;
    float firShare;
};

// Indexed by region, so the order of the rows matters. A fir share of 0 gives no firs at all, as
// the roll is never below 0.
constexpr Climate CLIMATES[REGION_COUNT] = {
    {GRASS, {GREEN, LIME, ORANGE}, {RED, TEAL, ORANGE}, 0.1f},
    {Color::Hex(0xB3DE62), {PINK, LIME, GREEN}, {CORAL, BLUE, PURPLE}, 0},
    {Color::Hex(0x74CE78), {GREEN, FOREST, MINT}, {WINE, NAVY, GOLD}, 0.55f},
};

// Land is a union of discs.
struct Lobe {
    Vec3 centre;
    float radius;
};

constexpr Lobe ISLETS[] = {{{27, 0, 4}, 3},      {{34, 0, 26}, 2},  {{-9, 0, 56}, 3.2f}, {{-15, 0, 78}, 2},
                           {{33, 0, 106}, 3.2f}, {{30, 0, 134}, 2}, {{-24, 0, 36}, 2.4f}};

std::vector<Lobe> LobesOf(int region) {
    std::vector<Lobe> lobes;
    for (const int stageId : StagesOf(region)) {
        const Vec3 site = SITES.at(stageId), landmark = LandmarkSpot(stageId);
        lobes.push_back({site, 8.5f});
        lobes.push_back({landmark, 8});
        // Backs the site on the side away from its landmark. A landmark 9.5 to the east puts this
        // disc 7.125 to the west.
        lobes.push_back({site - (landmark - site) * 0.75f, 6.5f});
    }
    for (const Vec3& corner : RoadOf(region)) lobes.push_back({corner, 5.5f});
    return lobes;
}

Model Ground(const Lobe& lobe, Color grass) {
    // Larger discs get more sides, so that their edges look equally round: radius 8.5 gives 14 +
    // 25 = 39.
    const int sides = 14 + static_cast<int>(lobe.radius * 3);
    const float beach = lobe.radius + BEACH_WIDTH;
    // The layers rise from shallows to grass, and each has the same height in every disc. Where
    // discs overlap, the higher layer of one hides the rings of the other, and together they show
    // a single shore.
    return Model{Disc(lobe.radius + SHALLOWS_WIDTH, Lighter(MAP_SEA_COLOR, 0.28f), sides).Up(SEA_LEVEL + 0.03f),
                 Disc(beach + 0.4f, Lighter(MAP_SEA_COLOR, 0.85f), sides).Up(SEA_LEVEL + 0.06f),
                 Cylinder(beach, 0.35f, Lighter(SAND, 0.15f), sides).Up(SEA_LEVEL),
                 Cylinder(lobe.radius, 0.6f, Darker(grass, 0.25f), sides).Up(-0.62f), Disc(lobe.radius, grass, sides)}
        .At(lobe.centre);
}

Model Road(const std::vector<Vec3>& corners) {
    constexpr float DASH_STEP = 1.5f;
    Model road;
    for (const auto& [width, height, color] :
         {std::tuple{ROAD_WIDTH + 0.5f, 0.02f, CREAM}, {ROAD_WIDTH, 0.04f, ASPHALT}}) {
        for (size_t i = 0; i < corners.size(); ++i) {
            // A disc at each corner fills the notch that two straight tiles leave on the outside
            // of a bend. The cream pass is 0.5 wider and 0.02 lower than the asphalt, so it shows
            // as a 0.25 kerb on either side.
            road += Disc(width / 2, color, 16).At(corners[i]).Up(height);
            if (i == 0) continue;
            const Vec3 leg = corners[i] - corners[i - 1];
            road +=
                Tile(width, glm::length(leg), color).Turned(LookRotation(leg)).At(corners[i] - leg / 2.f).Up(height);
        }
    }
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 leg = corners[i] - corners[i - 1];
        // The cast rounds down, so dashes never overrun a leg: one of 10 metres gets 6.
        const Model dashes =
            Tile(0.14f, 0.7f, WHITE).Row(static_cast<int>(glm::length(leg) / DASH_STEP), {0, 0, DASH_STEP});
        road += dashes.Turned(LookRotation(leg)).At(corners[i] - leg / 2.f).Up(0.06f);
    }
    return road;
}

bool IsWithin(const std::vector<Lobe>& lobes, Vec3 point, float margin) {
    // A negative margin shrinks the discs. Each disc is tested alone, so a point near the rim of
    // one still counts if it lies deep enough in another.
    return std::ranges::any_of(
        lobes, [&](const Lobe& lobe) { return glm::distance(lobe.centre, point) < lobe.radius + margin; });
}

bool IsBuiltOn(int region, const std::vector<Vec3>& road, Vec3 point) {
    // Clamping to the box between two corners gives the nearest point of the leg only because the
    // box of an axis-aligned leg is a line; a slanting leg would block a whole rectangle.
    for (size_t i = 1; i < road.size(); ++i) {
        // Every leg runs along an axis. What stands just south of one would hide it.
        const Vec3 off = point - glm::clamp(point, glm::min(road[i - 1], road[i]), glm::max(road[i - 1], road[i]));
        // A point 2.5 south of an east-west leg is refused, while one 2.5 north of it is kept.
        if (glm::length(off) < (off.z < 0 ? 2.9f : 2.2f)) return true;
    }
    return std::ranges::any_of(StagesOf(region), [&](int stageId) {
        const Vec3 off = glm::abs(point - SITES.at(stageId));
        return (off.x < PLOT_SIZE.x / 2 + 1 && off.z < PLOT_SIZE.z / 2 + 1) ||
               glm::distance(point, LandmarkSpot(stageId)) < 4.6f;
    });
}

// Calls `visit` for a point somewhere in each cell of a grid over the map.
void Scatter(RandomGenerator& random, float cell, const std::function<void(Vec3)>& visit) {
    for (float z = SEA_FROM.y; z < SEA_TO.y; z += cell) {
        for (float x = SEA_FROM.x; x < SEA_TO.x; x += cell) {
            // Points move by at most 0.28 of a cell, so two neighbours stay at least 0.44 of a
            // cell apart: about 1.2 for cells of 2.7.
            const Vec2 jitter = random.InsideUnitCircle() * cell * 0.28f;
            visit({x + jitter.x, 0, z + jitter.y});
        }
    }
}

Model Greenery(int region, const std::vector<Lobe>& lobes, const std::vector<Vec3>& road) {
    const Climate& climate = CLIMATES[region];
    const Model fir = MapFirModel(), flowers = FlowersModel(climate.roofs[0]).Scaled(1.3f);
    // Scatter and the planting draw from this one generator, so an added or removed draw changes
    // everything planted after it.
    RandomGenerator random(region + 1);
    Model all;
    Scatter(random, 2.7f, [&](Vec3 point) {
        if (!IsWithin(lobes, point, -1.2f) || IsBuiltOn(region, road, point)) return;
        // Of the points that remain, 9% get a cottage, 53% a tree, 18% flowers, 5% a rock and 15%
        // nothing. Size also serves as a source of angles: for flowers its span of 0.4 times 900
        // makes one full turn.
        const float roll = random.Value(), size = random.Range(0.75f, 1.15f);
        const int tint = random.Range(0, 3);
        if (roll < 0.09f)
            all += MapCottageModel(climate.roofs[tint]).Scaled(0.85f).Yaw(size < 0.95f ? -32 : 32).At(point);
        else if (roll < 0.62f)
            all +=
                (random.Value() < climate.firShare ? fir : MapTreeModel(climate.leaves[tint])).Scaled(size).At(point);
        else if (roll < 0.8f)
            all += flowers.Yaw(size * 900).At(point);
        else if (roll < 0.85f)
            all += RockModel().Scaled(size).At(point);
    });
    return all;
}

Model Lighthouse() {
    return {Each(4,
                 [](int i) {
                     // The top radius of each section equals the bottom radius of the next, 0.82
                     // for the first pair, so the tower tapers without steps.
                     return Cone(0.9f - 0.08f * i, 0.82f - 0.08f * i, 0.9f, i % 2 ? WHITE : RED, 12).Up(0.9f * i);
                 }),
            Cylinder(0.45f, 0.6f, YELLOW, 10).Up(3.6f), Cone(0.75f, 0.03f, 0.7f, RED, 10).Up(4.2f)};
}

// Buoys mark the airplane's way over the water.
Model FlightTrail(int stageId, const std::vector<Lobe>& land) {
    const std::vector<Vec3> route = RouteFrom(stageId);
    Model trail;
    for (size_t i = 1; i < route.size(); ++i) {
        for (const float along : {0.f, 0.5f}) {
            // Flattened to height 0, or the flight's altitude would count in the distance to land
            // and lift the buoys off the water.
            const Vec3 point = glm::mix(route[i - 1], route[i], along) * Vec3(1, 0, 1);
            if (!IsWithin(land, point, BEACH_WIDTH + 0.6f))
                trail += Dome(0.3f, 0.3f, along == 0 ? WHITE : RED, 8).At(point);
        }
    }
    return trail;
}

}  // namespace

Model MapIslandModel(int region) {
    const std::vector<Lobe> lobes = LobesOf(region);
    const std::vector<Vec3> road = RoadOf(region);
    Model island{Road(road), Greenery(region, lobes, road)};
    for (const Lobe& lobe : lobes) island += Ground(lobe, CLIMATES[region].grass);
    for (const int stageId : StagesOf(region)) island += MapLandmarkModel(stageId).At(LandmarkSpot(stageId));
    return island;
}

Model MapSeaModel() {
    std::vector<Lobe> land(std::begin(ISLETS), std::end(ISLETS));
    Model islets, afloat = Tile(600, 600, MAP_SEA_COLOR);
    // Must run before the regions' discs join the list, or each of those would be built as an
    // islet too. Only a radius above 3 earns a lighthouse; the islet of exactly 3 gets a palm.
    for (const Lobe& islet : land)
        islets += Model{Ground(islet, GRASS), (islet.radius > 3 ? Lighthouse() : PalmModel()).At(islet.centre)};
    for (int region = 0; region < REGION_COUNT; ++region) std::ranges::copy(LobesOf(region), std::back_inserter(land));
    for (int stageId = 0; stageId < STAGE_COUNT; ++stageId)
        if (IsFlight(stageId)) afloat += FlightTrail(stageId, land);

    constexpr Color SAILS[] = {RED, YELLOW, PINK, ORANGE};
    const Model wave =
        Disc(0.8f, Lighter(MAP_SEA_COLOR, 0.5f), 8).Scaled(1, 1, 0.16f).Up(0.03f).Row(2, {0.7f, 0, 0.6f});
    RandomGenerator random;
    Scatter(random, 6, [&](Vec3 point) {
        // Keeps 1.5 metres of open water beyond the shallows.
        if (IsWithin(land, point, SHALLOWS_WIDTH + 1.5f)) return;
        const float roll = random.Value();
        if (roll < 0.07f)
            afloat += MapBoatModel(SAILS[random.Range(0, 4)]).At(point);
        else if (roll < 0.7f)
            afloat += wave.At(point);
    });
    // Only the floating part is lowered, since Ground has already set the islets' layers at their
    // own heights.
    return {islets, afloat.Up(SEA_LEVEL)};
}
