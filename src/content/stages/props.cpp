#include "content/stages/props.h"

#include <algorithm>

#include "content/kit/palette.h"
#include "content/models/cars.h"
#include "content/models/facilities/dining.h"
#include "content/models/facilities/rooms.h"
#include "content/models/furnishings.h"
#include "content/models/scenery.h"
#include "content/models/town.h"

using namespace palette;

namespace {

constexpr Color LEAVES[] = {GREEN, Mix(GREEN, LIME, 0.6f), Mix(GREEN, FOREST, 0.6f)};
constexpr Color BLOSSOMS[] = {PINK, YELLOW, CORAL};
constexpr Color FACADES[] = {SKY, CORAL, MINT, LILAC, GOLD};
constexpr bool ROUND = true;

Color Primary(Style style) { return ThemeOf(style.stageId).primary; }

constexpr PropKind PROPS[] = {
    // Indoors.
    {"Entrance", [](Style style, int) { return DoorFrameModel(style); }},
    {"Plant", [](Style style, int) { return PlantModel(Primary(style)).Scaled(1.2f); }, {0.6f, 0.6f}, ROUND},
    {"Planter", [](Style style, int v) { return PlanterModel(style, BLOSSOMS[v]); }, {2, 0.6f}, !ROUND, 3},
    {"Bookshelf", [](Style style, int) { return BookshelfModel(style); }, {1.4f, 0.5f}},
    {"Fridge", [](Style style, int) { return FridgeModel(style); }, {1, 0.8f}},
    {"Sink", [](Style style, int) { return SinkModel(style); }, {2, 0.8f}},
    {"Shelves", [](Style style, int) { return ShelvesModel(style); }, {2, 0.6f}},
    {"Worktop", [](Style style, int) { return WorktopModel(style); }, {2, 0.8f}},
    {"Crates", [](Style, int) { return CratesModel(); }, {1.4f, 0.8f}},
    {"Jukebox", [](Style style, int) { return JukeboxModel(style); }, {1, 0.6f}},
    {"Couch", [](Style style, int) { return CouchModel(style); }, {1.9f, 0.8f}},
    {"Rug", [](Style style, int) { return RugModel(style); }},
    {"Parasol", [](Style style, int) { return ParasolModel(style); }, {0.4f, 0.4f}, ROUND},
    // The street.
    {"Sign", [](Style style, int) { return SignPostModel(style); }, {1, 1}, ROUND},
    {"Menu", [](Style style, int) { return MenuBoardModel(style); }, {0.8f, 0.6f}},
    {"Lamp", [](Style, int) { return StreetLampModel(NAVY); }, {0.3f, 0.3f}, ROUND},
    {"Bench", [](Style, int) { return BenchModel(OAK); }, {1.6f, 0.6f}},
    {"Hydrant", [](Style, int) { return HydrantModel(); }, {0.4f, 0.4f}, ROUND},
    {"Fence", [](Style, int) { return FenceModel(2, WHITE); }, {2, 0.1f}},
    {"Car", [](Style, int v) { return DriveCarModel(v); }, {CAR_SIZE.x, CAR_SIZE.z}, !ROUND, 5},
    {"House", [](Style, int v) { return HouseModel(FACADES[v]); }, {HOUSE_SIZE.x, HOUSE_SIZE.z}, !ROUND, 5},
    {"Shop", [](Style, int v) { return ShopModel(FACADES[v]); }, {HOUSE_SIZE.x, HOUSE_SIZE.z}, !ROUND, 5},
    // Nature.
    {"Tree", [](Style, int v) { return TreeModel(LEAVES[v]); }, {1.6f, 1.6f}, ROUND, 3},
    {"Blossom", [](Style, int) { return BlossomTreeModel(); }, {1.6f, 1.6f}, ROUND},
    {"Pine", [](Style, int) { return PineModel(); }, {1.6f, 1.6f}, ROUND},
    {"Palm", [](Style, int) { return PalmModel(); }, {0.8f, 0.8f}, ROUND},
    {"Cactus", [](Style, int) { return CactusModel(); }, {0.8f, 0.8f}, ROUND},
    {"Bush", [](Style, int v) { return BushModel(BLOSSOMS[v]); }, {1.5f, 0.9f}, ROUND, 3},
    {"Flowers", [](Style, int v) { return FlowersModel(BLOSSOMS[v]); }, {}, ROUND, 3},
    {"Rock", [](Style, int) { return RockModel(); }, {1, 0.8f}, ROUND},
    // Landmarks.
    {"Fountain", [](Style style, int) { return FountainModel(style); }, {3.2f, 3.2f}, ROUND},
    {"Statue", [](Style style, int) { return StatueModel(style); }, {2.6f, 2.6f}, ROUND},
    {"Balloons", [](Style style, int) { return BalloonsModel(style); }, {0.6f, 0.6f}, ROUND},
};

}  // namespace

std::span<const PropKind> PropKinds() { return PROPS; }

const PropKind* FindProp(std::string_view name) {
    const auto found = std::ranges::find(PROPS, name, &PropKind::name);
    return found == std::end(PROPS) ? nullptr : found;
}
