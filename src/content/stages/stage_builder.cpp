/*
 * Turns a parsed StageFile into a Stage with everything in it, all under one root object that is
 * switched off before the Stage is added. BuildStage first builds the scenery, then the player,
 * the guests' settings, the workers' tuning, landmarks and sound areas, then plots with their ad
 * objects, then facilities, and last the flows and the guide. Later steps lean on earlier ones:
 * plots and facilities hang on the scenery, and the flows receive the pieces collected by name.
 * Scenery and plots run in parallel, so an index into one is an index into the other.
 */
#include "content/stages/stage_builder.h"

#include "content/kit/meshes.h"
#include "content/sound/sounds.h"
#include "content/stages/stage_facilities.h"
#include "content/stages/stage_flows.h"
#include "content/stages/stage_scenery.h"
#include "content/world/ad_objects.h"
#include "content/world/player.h"
#include "content/world/tuning.h"
#include "content/world/zones.h"
#include "framework/gameplay/pool_kinds.h"
#include "game/stage/stage.h"
#include "game/stage/structure.h"
#include "statics/stage/stage_data.h"
#include "world/player/cut_scenes/on_boarding_cafe_open.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/upgrades/floor_lock.h"

namespace {

constexpr float VIP_RATE = 8;

// As the camera sees a door that faces north, east, south or west.
DoorDirection DirectionOf(const StageFile::Facility& door) {
    using enum DoorDirection;
    // Yaw 0, 90, 180 and 270 pick entries 0 to 3. Any other quarter turn, such as 360 or -90,
    // makes at() throw, so a door's yaw must be written within that range.
    return std::array{UpperLeft, UpperRight, LowerRight, LowerLeft}.at(RoundToInt(door.yaw / 90));
}

void SetGuests(Stage& stage, const StageFile& file, bool isEvent) {
    using enum CarType;
    stage.customerSpawnTime = file.guests.every;
    stage.maxCustomerCount = file.guests.most;
    stage.carSpawnTime = file.cars.every;
    stage.maxCarCount = file.cars.most;
    stage.kioskCustomerSpawnTime = file.kioskGuests.every;
    stage.maxKioskCustomerCount = file.kioskGuests.most;
    stage.takeOutTableCustomerSpawnTime = file.takeOutGuests.every;
    stage.maxTakeOutTableCustomerCount = file.takeOutGuests.most;

    stage.customerType = {CustomerType::Customer};
    stage.customerVIPType = {CustomerVIPType::VIPCustomer};
    // An event stage swaps only the ordinary cars; its VIP cars and all its guests are those of a
    // normal stage.
    stage.driveCarType =
        isEvent ? std::vector{EventCar01, EventCar02, EventCar03} : std::vector{Car01, Car02, Car03, Car04, Car05};
    stage.driveCarVIPType = {CarVIPType::CarVIP01, CarVIPType::CarVIP02};
    stage.customerVIPRate = stage.driveCarVIPRate = VIP_RATE;
}

void AddPlayer(Stage& stage, const StageFile& file) {
    stage.player = BuildPlayer(stage.transform);
    stage.player->transform->SetLocalPosition(file.start.Position());
    stage.player->transform->SetLocalEulerAngles({0, file.start.yaw, 0});
    stage.firstPosition = file.start.Position();
    stage.directionStartPosition = OnGround(file.agent);
    // A stage file must have a facility named "Door", since its yaw is read here.
    stage.doorDirectionType = DirectionOf(*file.FindFacility("Door"));
    stage.playerData = Tuning(file.stageId).Player();
    stage.playerUpgradeData = Tuning(file.stageId).PlayerUpgrades();
    // Replaces the whole list with this one pile, which is why front() below is sure to find it.
    stage.stageObjects[0].moneyAreas = {BuildMoneyPile(stage.transform, OnGround(file.pile), file.startingMoney)};
    // The guide's first target, which its arrow points down at: drawn whole, it shows round the arrow's tip, where a
    // pile drawn as small as those of sales would lie hidden behind it.
    stage.stageObjects[0].moneyAreas.front()->drawnScale = 1;
}

void TuneWorkers(Stage& stage, const StageFile& file, bool isEvent) {
    for (const Zone zone : {Zone::Zone_1, Zone::Zone_2}) {
        // An event stage has no rows for a second zone.
        const Tuning tuning(file.stageId, isEvent ? Zone::Zone_1 : zone);
        // An event stage thus has the first zone's numbers in both slots, and code that asks for
        // the second zone still finds an entry.
        stage.workerDatas[ToInt(zone)] = {tuning.WorkerUpgrades(), tuning.Workers()};
    }
}

// Until then the plot looks like the land around it, and the scenery keeps people off it.
void FenceOnceOnSale(const Ref<GameObject>& fence, const StagePiece& plot) {
    // As a child of the offer, the fence shows only while the offer does. `plot.offer` must be set
    // before this is called.
    fence->transform->SetParent(plot.offer->transform);
}

// A special district is priced by the district row after the stage's last normal one.
void AddDistrict(Stage& stage, const StageFile& file, PlotKind kind, const LotSpec& lot, StagePiece& piece) {
    DistrictController& controller = *stage.districtController;
    auto& list = kind == PlotKind::District ? controller.districtAreas : controller.specialDistrictAreas;
    const auto before =
        kind == PlotKind::District ? 0 : std::ranges::count(file.plots, PlotKind::District, &StageFile::Plot::kind);
    // `list` has not grown yet, so its size counts the earlier districts of the same kind. With
    // three normal districts in the file, the first special one gets 3 + 0 + 1 = 4 and the next 5.
    // The normal ones are counted over the whole file, so a special plot may stand before them.
    const int number = static_cast<int>(before + std::ssize(list)) + 1;
    const Ref<DistrictArea> district = list.emplace_back(BuildDistrict(piece.place, {file.stageId}, number, lot));
    piece.offer = district->gameObject;
    piece.grades = {district->GO_Opened};
    FenceOnceOnSale(district->barrier, piece);
}

StagePiece AddPlot(Stage& stage, const StageFile& file, const StageFile::Plot& plot, const PlotScenery& scenery) {
    const Rect land = plot.Lot();
    // The pad is stored relative to the middle of the lot, where the anchor stands: a pad at (12,
    // 1) on a lot centred on (10, 4) becomes (2, -3).
    const LotSpec lot{land.Size(), OnGround(plot.pad - land.Center())};
    StagePiece piece{.place = AddAnchor(stage.transform, plot.name, OnGround(land.Center())), .closed = scenery.closed};
    // A floor plot has a lock but no offer and no grades, so it leaves before the steps that need
    // them.
    if (plot.kind == PlotKind::Floor) {
        piece.floorLock = BuildFloorLock(piece.place, file.stageId, lot.size);
        stage.floorMaterials.assign(piece.floorLock->floorMaterials.begin(), piece.floorLock->floorMaterials.end());
        return piece;
    }
    if (plot.kind == PlotKind::Expand_Stage) {
        const Ref<ExpandStageArea> area = BuildExpandStageArea(piece.place, {file.stageId}, lot);
        stage.stageObjects[0].expandStageAreas.push_back(area);
        piece.offer = area->gameObject;
        piece.grades = {area->createObject};
        FenceOnceOnSale(area->disableObject, piece);
    } else {
        AddDistrict(stage, file, plot.kind, lot, piece);
    }
    // Ties the scenery of the opened plot to the first grade, so that it appears with it. Both
    // branches above fill `grades`, and BuildStage later hangs facilities on this same object.
    scenery.opened->transform->SetParent(piece.grades[0]->transform, true);
    return piece;
}

// The five kinds of `plot.ads`. The base and each district fill one group of the stage's plain lists, in order, and
// each special district one group of the SD lists. The base has every kind: those that its file leaves out share the
// last point.
void AddAdObjects(Stage& stage, const StageFile::Plot& plot, int moneyIndex) {
    const bool isPlain = plot.kind == PlotKind::Base || plot.kind == PlotKind::District;
    if (!isPlain && plot.kind != PlotKind::Special) return;
    const Ref<Transform> parent = AddAnchor(stage.transform, "Ads");
    size_t kind = 0;
    const auto add = [&](auto& plain, auto& special, auto build) {
        // A group is added even when no ad object goes into it, so the lists stay in step with the
        // base and the districts.
        auto& group = (isPlain ? plain : special).emplace_back();
        if (kind < plot.ads.size() || (plot.kind == PlotKind::Base && !plot.ads.empty()))
            group.areas.push_back(build(parent, OnGround(plot.ads[std::min(kind, plot.ads.size() - 1)])));
        // Counts the calls below, whose order is therefore the order of the points in `plot.ads`.
        // With three points, a base puts its fourth and fifth kinds on the third point, while a
        // district leaves those two groups empty. The test for an empty list also keeps `size() -
        // 1` from wrapping round.
        ++kind;
    };
    add(stage.moneyADBoostAreas, stage.moneyADBoostAreasSD,
        [=](const Ref<Transform>& under, Vec3 at) { return BuildMoneyAdObject(under, at, moneyIndex); });
    add(stage.playerSpeedADBoostAreas, stage.playerSpeedADBoostAreasSD, BuildSpeedAdObject);
    add(stage.playerCapacityADBoostAreas, stage.playerCapacityADBoostAreasSD, BuildCapacityAdObject);
    add(stage.salesChallengeScoreRatioADBoostAreas, stage.salesChallengeScoreRatioADBoostAreasSD, BuildScoreAdObject);
    add(stage.brightDatatAreas, stage.brightDatatAreasSD, BuildDataSharingObject);
}

// The floor round a zone's facilities of these kinds, if it has any.
std::optional<Rect> FloorAround(const StageFile& file, Zone zone, std::initializer_list<FacilityKind> kinds) {
    constexpr float MARGIN = 3;
    // Starts inside out, so the first match sets both corners. If nothing matches, min stays above
    // max, and that is how the return line tells that there is no floor. A single facility at (4,
    // 6) gives the square from (1, 3) to (7, 9).
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (const StageFile::Facility& facility : file.facilities) {
        if (facility.zone != zone || !std::ranges::count(kinds, facility.kind)) continue;
        min = glm::min(min, facility.at);
        max = glm::max(max, facility.at);
    }
    return min.x <= max.x ? std::optional(Rect::FromMinMax(min - MARGIN, max + MARGIN)) : std::nullopt;
}

// The largest part of a floor that lies to one side of a lot.
Rect Beside(const Rect& floor, const Rect& lot) {
    if (!floor.Overlaps(lot)) return floor;
    const Vec2 min = floor.Min(), max = floor.Max();
    // The four candidates are the full strips left of, right of, below and above the lot. For a
    // floor from (0, 0) to (10, 6) and a lot from (6, 1) to (9, 5) their areas are 36, 6, 10 and
    // 10, so the left strip wins.
    return std::ranges::max({Rect::FromMinMax(min, {lot.Min().x, max.y}), Rect::FromMinMax({lot.Max().x, min.y}, max),
                             Rect::FromMinMax(min, {max.x, lot.Min().y}), Rect::FromMinMax({min.x, lot.Max().y}, max)},
                            {}, [](const Rect& part) { return part.width * part.height; });
}

// The music changes only once the player has left the other zone's area, so the two must not overlap.
void AddSoundAreas(Stage& stage, const StageFile& file) {
    using enum FacilityKind;
    std::optional<Rect> first = FloorAround(file, Zone::Zone_1, {Table, CoffeeMachine, Counter});
    const auto expansion = std::ranges::find(file.plots, PlotKind::Expand_Stage, &StageFile::Plot::kind);
    if (expansion != file.plots.end()) {
        AddMusicArea(stage.transform, Zone::Zone_2, expansion->Lot());
        // The expansion keeps its whole lot, and the first zone gives way.
        if (first) first = Beside(*first, expansion->Lot());
    }
    if (first) AddMusicArea(stage.transform, Zone::Zone_1, *first);

    // The murmur follows the tables alone, and a zone without tables gets none.
    for (const Zone zone : {Zone::Zone_1, Zone::Zone_2})
        if (const auto diningRoom = FloorAround(file, zone, {Table}))
            AddAmbientArea(stage.transform, zone, *diningRoom);
}

void AddLandmarks(Stage& stage, const StageFile& file) {
    const Ref<Transform> landmarks = AddAnchor(stage.transform, "Landmarks");
    stage.structuralController = landmarks->gameObject->AddComponent<StructuralController>();
    for (const StageFile::Prop& prop : file.structures) {
        const Ref<Structure> structure = BuildLandmark(landmarks, prop, file.stageId)->AddComponent<Structure>();
        // Gives the structure a default particle position in place of an empty one.
        structure->particlePosition.emplace();
        stage.structuralController->structures.push_back(structure);
    }
    if (file.decoration) stage.stageDecoObject = BuildLandmark(landmarks, *file.decoration, file.stageId);
}

}  // namespace

BuiltStage BuildStage(const Ref<Transform>& parent, const StageFile& file) {
    const Statics::StageData* row = Statics::StageData::OfStage(file.stageId);
    // Checked before any object is made, so a failure leaves nothing behind under `parent`.
    if (!row) throw StageFileError(file.fileName + ": the tables have no stage of this id");

    const std::string path = file.TemplatePath();
    // Names the root after what follows the first slash: "A/B" gives "B". Without a slash, find()
    // returns npos, adding 1 wraps to 0, and the whole path is used.
    const Ref<GameObject> root = GameObject::Create(path.substr(path.find('/') + 1), parent);
    // Keeps the half-built stage asleep while its fields are filled. Nothing in this function
    // switches it on again.
    root->SetActive(false);
    BuiltStage built{.stage = root->AddComponent<Stage>()};
    Stage& stage = *built.stage;

    const std::vector<PlotScenery> scenery = BuildScenery(root->transform, file, static_cast<float>(row->camera_angle));
    AddPlayer(stage, file);
    SetGuests(stage, file, row->event_stage);
    TuneWorkers(stage, file, row->event_stage);
    AddLandmarks(stage, file);
    AddSoundAreas(stage, file);

    // AddDistrict reads the controller through the stage, so it must exist before the loop.
    stage.districtController = root->AddComponent<DistrictController>();
    for (size_t index = 0; index < file.plots.size(); ++index) {
        const StageFile::Plot& plot = file.plots[index];
        // Plots and facilities share this map, so a name used twice would replace the earlier
        // piece.
        if (plot.kind != PlotKind::Base) built.pieces[plot.name] = AddPlot(stage, file, plot, scenery[index]);
        AddAdObjects(stage, plot, row->money_index);
    }
    for (const StageFile::Facility& facility : file.facilities) {
        // What is not bought by itself comes with its plot.
        const bool comesWithPlot = facility.kind == FacilityKind::Trash || facility.kind == FacilityKind::Cleaner ||
                                   facility.kind == FacilityKind::Celebrity;
        // A trash bin of a district hangs on that district's opened scenery and appears with it; a
        // table hangs on the root whichever plot it stands on.
        const Ref<Transform> home = comesWithPlot ? scenery[facility.plot].opened->transform : root->transform;
        built.pieces[facility.name] = AddFacility(stage, home, facility, file.stageId);
    }
    // Comes last, when `pieces` holds all the plots and facilities.
    AddFlowsAndGuide(built, file);
    return built;
}
