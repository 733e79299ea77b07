/*
 * Holds the catalogue of props that a stage file can name, one table row to a prop: its name, a
 * function that makes its model, and the footprint it blocks. PropKinds hands out the whole table
 * and FindProp one row of it, both without copying, so callers look straight into static data that
 * lasts as long as the program. A caller runs the row's recipe with a style and a variant from 0
 * up to, but not including, the row's `variants`. That count is written by hand and must agree
 * with the colour list that the recipe indexes.
 */
#include "content/stages/props.h"

#include <algorithm>

#include "content/kit/palette.h"
#include "content/models/cars.h"
#include "content/models/facilities/dining.h"
#include "content/models/facilities/rooms.h"
#include "content/models/facilities/service.h"
#include "content/models/furnishings.h"
#include "content/models/places/buildings.h"
#include "content/models/places/gardens.h"
#include "content/models/places/halls.h"
#include "content/models/places/landmarks.h"
#include "content/models/places/streets.h"
#include "content/models/scenery.h"
#include "content/models/town.h"

using namespace palette;

namespace {

// Indexed by the variant of "Tree", whose row states 3 variants. The recipes index without a check
// of their own, so the row's count is what keeps the index inside the list.
constexpr Color LEAVES[] = {GREEN, Mix(GREEN, LIME, 0.6f), Mix(GREEN, FOREST, 0.6f)};
// Shared by "Planter", "Bush", "Flowers" and "Hedge", each with 3 variants. Removing a colour
// means lowering all four counts, or variant 2 would read past the end; a colour added here stays
// unused until the counts go up.
constexpr Color BLOSSOMS[] = {PINK, YELLOW, CORAL};
// Five colours for the 5 variants of "House", "Shop" and "Townhouse".
constexpr Color FACADES[] = {SKY, CORAL, MINT, LILAC, GOLD};
// Four colours for the rows with 4 variants, from "BrickHouse" to "Tent". "Car" does not draw on
// these lists: it passes its variant straight to DriveCarModel.
constexpr Color BRIGHTS[] = {RED, TEAL, GOLD, BLUE};
// Takes x and z of the model's size, since a footprint has no height. "BrickHouse" and
// "SnowyHouse" use it as well, so all three kinds can stand in the same row of plots.
constexpr Vec2 TOWNHOUSE_PLOT{TOWNHOUSE_SIZE.x, TOWNHOUSE_SIZE.z};
// With the steps and the awning in front.
constexpr Vec2 HOUSE_PLOT{HOUSE_SIZE.x + 0.2f, 5.3f};
// Names for the bare flags in the rows below, where `!ROUND` fills the place of `round` when a
// later field has to be given. The order is round, variants, slender, so a slender prop with one
// look must spell out the 1. Left out, as in `ROUND, SLENDER`, the row would still compile: true
// would convert to a variant count of 1, and `slender` would stay false.
constexpr bool ROUND = true, SLENDER = true;

// Reads the theme when a recipe runs, so one row gives a differently coloured prop in each stage's
// theme.
Color Primary(Style style) { return ThemeOf(style.stageId).primary; }

// The recipes capture nothing, which lets them convert to plain function pointers and the table be
// constexpr. Names have to be unique, as FindProp stops at the first match. Sizes are separate
// from the models: "Plant" scales its model by 1.2, and its 1.1 by 1.1 footprint would not follow
// a change to that scale. "Entrance", "Rug" and "Swan" leave the size out and so block nothing;
// "Flowers" writes empty braces for it, because `round` and `variants` come after.
constexpr PropKind PROPS[] = {
    // Indoors.
    {"Entrance", [](Style style, int) { return DoorFrameModel(style); }},
    {"Plant", [](Style style, int) { return PlantModel(Primary(style)).Scaled(1.2f); }, {1.1f, 1.1f}, ROUND},
    {"Planter", [](Style style, int v) { return PlanterModel(style, BLOSSOMS[v]); }, {2, 0.6f}, !ROUND, 3},
    {"Bookshelf", [](Style style, int) { return BookshelfModel(style); }, {1.4f, 0.5f}},
    {"Fridge", [](Style style, int) { return FridgeModel(style); }, {1, 0.9f}},
    {"Sink", [](Style style, int) { return SinkModel(style); }, {2, 0.8f}},
    {"Shelves", [](Style style, int) { return ShelvesModel(style); }, {2, 0.6f}},
    {"Worktop", [](Style style, int) { return WorktopModel(style); }, {2, 0.8f}},
    {"Crates", [](Style, int) { return CratesModel(); }, {1.5f, 0.8f}},
    {"Jukebox", [](Style style, int) { return JukeboxModel(style); }, {1, 0.75f}},
    {"Couch", [](Style style, int) { return CouchModel(style); }, {1.9f, 0.8f}},
    {"Rug", [](Style style, int) { return RugModel(style); }},
    {"Parasol", [](Style style, int) { return ParasolModel(style); }, {0.5f, 0.5f}, ROUND, 1, SLENDER},
    {"Display",
     [](Style style, int) { return ShowCaseModel({.stageId = style.stageId, .grade = 2}); },
     {SHOW_CASE_SIZE.x, SHOW_CASE_SIZE.z}},
    {"Stove", [](Style style, int) { return StoveModel(style); }, {2, 0.9f}},
    {"Sacks", [](Style, int) { return SacksModel(); }, {1.2f, 0.7f}},
    {"Dresser", [](Style style, int) { return DresserModel(style); }, {1.8f, 0.6f}},
    {"Aquarium", [](Style style, int) { return AquariumModel(style); }, {2, 0.7f}},
    {"Throne", [](Style, int) { return ThroneModel(); }, {1.8f, 1.4f}},
    {"Piano", [](Style style, int) { return PianoModel(style); }, {1.6f, 0.8f}},
    {"Fireplace", [](Style style, int) { return FireplaceModel(style); }, {2, 0.8f}},
    {"Column", [](Style, int) { return ColumnModel(); }, {0.6f, 0.6f}},
    {"Barrel", [](Style, int) { return BarrelModel(); }, {0.8f, 0.8f}, ROUND, 1, SLENDER},
    // The street.
    {"Sign", [](Style style, int) { return SignPostModel(style); }, {1, 1}, ROUND, 1, SLENDER},
    {"Menu", [](Style style, int) { return MenuBoardModel(style); }, {0.8f, 0.8f}},
    {"Lamp", [](Style, int) { return StreetLampModel(NAVY); }, {0.4f, 0.4f}, ROUND, 1, SLENDER},
    {"Bench", [](Style, int) { return BenchModel(OAK); }, {1.6f, 0.8f}},
    {"Hydrant", [](Style, int) { return HydrantModel(); }, {0.5f, 0.5f}, ROUND, 1, SLENDER},
    {"Fence", [](Style, int) { return FenceModel(2, WHITE); }, {2, 0.1f}},
    {"Car", [](Style, int v) { return DriveCarModel(v); }, {CAR_SIZE.x, CAR_SIZE.z}, !ROUND, 5},
    {"House", [](Style, int v) { return HouseModel(FACADES[v]); }, HOUSE_PLOT, !ROUND, 5},
    {"Shop", [](Style, int v) { return ShopModel(FACADES[v]); }, HOUSE_PLOT, !ROUND, 5},
    {"Townhouse", [](Style, int v) { return TownhouseModel(FACADES[v]); }, TOWNHOUSE_PLOT, !ROUND, 5},
    {"BrickHouse", [](Style, int v) { return BrickHouseModel(BRIGHTS[v], SLATE); }, TOWNHOUSE_PLOT, !ROUND, 4},
    {"SnowyHouse", [](Style, int v) { return BrickHouseModel(BRIGHTS[v], WHITE); }, TOWNHOUSE_PLOT, !ROUND, 4},
    {"Rampart", [](Style, int) { return RampartModel(); }, {RAMPART_LENGTH, 1.2f}},
    {"Turret", [](Style style, int) { return TurretModel(Lighter(Primary(style), 0.15f), RED); }, {2.6f, 2.6f}, ROUND},
    {"Sentry", [](Style style, int) { return SentryBoxModel(Primary(style)); }, {1.1f, 1.2f}},
    {"Camper", [](Style, int v) { return CamperModel(BRIGHTS[v]); }, {2, 4.2f}, !ROUND, 4},
    {"Bus", [](Style, int) { return BusModel(); }, BUS_SIZE},
    {"FuelPump", [](Style style, int) { return FuelPumpModel(style); }, {1.3f, 0.9f}},
    {"Stall", [](Style, int v) { return MarketStallModel(BRIGHTS[v]); }, {2.4f, 1}, !ROUND, 4},
    {"Easel", [](Style, int) { return EaselModel(); }, {0.9f, 0.9f}, ROUND},
    {"PhoneBox", [](Style, int) { return PhoneBoxModel(); }, {0.9f, 0.9f}},
    // By the water.
    {"Sailboat", [](Style, int v) { return SailboatModel(BRIGHTS[v]); }, {1.5f, 3.6f}, ROUND, 4},
    {"Barge", [](Style, int v) { return BargeModel(BRIGHTS[v]); }, {2, 5.4f}, ROUND, 4},
    {"Swan", [](Style, int) { return SwanModel(); }},
    {"Bollard", [](Style, int) { return BollardModel(); }, {0.4f, 0.4f}, ROUND, 1, SLENDER},
    {"BeachHut", [](Style, int v) { return BeachHutModel(BRIGHTS[v]); }, {2, 1.9f}, !ROUND, 4},
    {"Surfboard", [](Style, int v) { return SurfboardModel(BRIGHTS[v]); }, {0.6f, 0.3f}, ROUND, 4},
    {"Lounger", [](Style, int v) { return LoungerModel(BRIGHTS[v]); }, {0.8f, 1.8f}, !ROUND, 4},
    {"Lifeguard", [](Style, int) { return LifeguardChairModel(); }, {1.3f, 1.3f}},
    {"Torch", [](Style, int) { return TorchModel(); }, {0.3f, 0.3f}, ROUND, 1, SLENDER},
    // Nature.
    {"Tree", [](Style, int v) { return TreeModel(LEAVES[v]); }, {1.6f, 1.6f}, ROUND, 3},
    {"Blossom", [](Style, int) { return BlossomTreeModel(); }, {2.3f, 2.3f}, ROUND},
    {"Pine", [](Style, int) { return PineModel(); }, {1.6f, 1.6f}, ROUND},
    {"Palm", [](Style, int) { return PalmModel(); }, {0.8f, 0.8f}, ROUND},
    {"Cactus", [](Style, int) { return CactusModel(); }, {0.8f, 0.8f}, ROUND},
    {"Bush", [](Style, int v) { return BushModel(BLOSSOMS[v]); }, {1.5f, 0.9f}, ROUND, 3},
    {"Flowers", [](Style, int v) { return FlowersModel(BLOSSOMS[v]); }, {}, ROUND, 3},
    {"Rock", [](Style, int) { return RockModel(); }, {1, 0.8f}, ROUND},
    {"Cypress", [](Style, int) { return CypressModel(); }, {1.1f, 1.1f}, ROUND},
    {"SnowyPine", [](Style, int) { return SnowyPineModel(); }, {1.6f, 1.6f}, ROUND},
    {"Topiary", [](Style style, int) { return TopiaryModel(Primary(style)); }, {0.8f, 0.8f}, ROUND},
    {"Lavender", [](Style, int) { return LavenderModel(); }, {2, 0.7f}},
    {"Hedge", [](Style, int v) { return HedgeModel(BLOSSOMS[v]); }, {2, 0.7f}, !ROUND, 3},
    {"Sunflowers", [](Style, int) { return SunflowersModel(); }, {1.45f, 1.45f}, ROUND},
    {"Beehive", [](Style, int) { return BeehiveModel(); }, {0.8f, 0.8f}},
    {"Sheep", [](Style, int) { return SheepModel(); }, {0.7f, 1}, ROUND},
    {"Tent", [](Style, int v) { return TentModel(BRIGHTS[v]); }, {2.2f, 2.4f}, !ROUND, 4},
    {"Campfire", [](Style, int) { return CampfireModel(); }, {1.2f, 1.2f}, ROUND},
    {"Snowman", [](Style, int) { return SnowmanModel(); }, {1.2f, 1.2f}, ROUND},
    // Landmarks.
    {"Rocket", [](Style style, int) { return RocketModel(style); }, {3, 3}, ROUND},
    {"Telescope", [](Style style, int) { return TelescopeModel(style); }, {2.8f, 2.8f}, ROUND},
    {"IronTower", [](Style, int) { return IronTowerModel(); }, {3.2f, 3.2f}},
    {"Carousel", [](Style style, int) { return CarouselModel(style); }, {3.4f, 3.4f}, ROUND},
    {"Windmill", [](Style style, int) { return WindmillModel(style); }, {2.8f, 2.8f}, ROUND},
    {"Gazebo", [](Style style, int) { return GazeboModel(style); }, {3.1f, 3.1f}, ROUND},
    {"BigWheel", [](Style style, int) { return BigWheelModel(style); }, {3.6f, 2}},
    {"Lighthouse", [](Style, int) { return LighthouseModel(); }, {3, 3}, ROUND},
    {"FestiveTree", [](Style, int) { return FestiveTreeModel(); }, {3, 3}, ROUND},
    {"ClockTower", [](Style style, int) { return ClockTowerModel(style); }, {2.4f, 2.4f}},
    {"Teapot", [](Style style, int) { return TeapotModel(style); }, {3.1f, 3.1f}, ROUND},
    {"Crown", [](Style style, int) { return CrownModel(style); }, {2.7f, 2.7f}, ROUND},
    {"Sandcastle", [](Style, int) { return SandcastleModel(); }, {2.4f, 2.4f}},
    {"Fountain", [](Style style, int) { return FountainModel(style); }, {3.2f, 3.2f}, ROUND},
    {"Statue", [](Style style, int) { return StatueModel(style); }, {2.6f, 2.6f}, ROUND},
    {"Balloons", [](Style style, int) { return BalloonsModel(style); }, {0.6f, 0.6f}, ROUND},
};

}  // namespace

// A view of the table in its written order, which stays valid for the whole run.
std::span<const PropKind> PropKinds() { return PROPS; }

// Compares whole names, case included, so "lamp" does not find "Lamp". The pointer leads into the
// table itself: it can be kept, and must not be deleted.
const PropKind* FindProp(std::string_view name) {
    // The projection compares the text of each row's name with `name`, row by row from the top.
    // Row order therefore matters only for duplicates.
    const auto found = std::ranges::find(PROPS, name, &PropKind::name);
    // A failed search gives the position one past the last row, which must not be dereferenced, so
    // it is turned into null for callers to test.
    return found == std::end(PROPS) ? nullptr : found;
}
