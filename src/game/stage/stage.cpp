/*
 * Prepares a stage, answers questions about its foods, applies its rewards and shuts it down. Init
 * turns the stage's row into a food map per zone and hands those maps to the stations. It must
 * precede Awake, which reads the maps and the row to fill the first orders and then connects the
 * machines to the stations. The lookups between slots, items and flags search the same maps, so
 * they too depend on Init. Clear stops the player, then clears the workers and the placed objects.
 */
#include "game/stage/stage.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "features/boosts/boost_area.h"
#include "features/boosts/bright_data_area.h"
#include "features/boosts/money_boost_area.h"
#include "framework/gameplay/helper.h"
#include "framework/log/debug_logger.h"
#include "game/flow/flow_progress.h"
#include "game/stage/structure.h"
#include "statics/stage/stage_data.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/upgrades/district_controller.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/take_out_table_area.h"

namespace {

// Food slots are numbered across zones: slot 4 belongs to zone index 4 / 3 = 1, and the zones'
// main foods are slots 0 and 3.
constexpr int SLOTS_PER_ZONE = 3;
constexpr int MOST_PACKAGES_ORDERED = 3;

// Visits each area of each group in the given sets. The sets of one call must share a group type,
// and neither the set pointers nor the areas are checked for null.
template <class Group, class Visit>
void ForEachArea(std::initializer_list<const std::vector<Group>*> sets, Visit visit) {
    for (const std::vector<Group>* groups : sets)
        for (const Group& group : *groups)
            for (const auto& area : group.areas) visit(*area);
}

}  // namespace

void Stage::Init(const Statics::StageData& data, int stageId) {
    // Only the address is kept, so the row must outlive the stage.
    _stageData = &data;
    // Starts from empty maps, so that a second Init leaves no foods of an earlier row behind.
    foodTypes = {};
    const auto foods = data.FoodType();
    for (int slot = 0; slot < std::ssize(foods); ++slot) {
        // An unused slot is skipped but keeps its position, because the position itself becomes
        // the EFoodType key.
        if (foods[slot] == Statics::EFoodType::None) continue;
        const ItemType item = Helper::GetStageItemType(stageId, foods[slot]);
        // ItemType::Total means that there is no such item, so the slot stays out of the map and
        // lookups report it as absent.
        if (item != ItemType::Total) foodTypes[slot / SLOTS_PER_ZONE].foodTypes.Add(EFoodType(slot), item);
    }
    foodTypes[0].packageType = Helper::GetStagePackageType(stageId);
    foodTypes[1].packageType = Helper::GetStageExpandStagePackageType(stageId);
    InitStations();
}

void Stage::InitStations() {
    std::vector<FoodMap> counterFoods;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        const ZoneFoodType& sold = foodTypes[zone];
        for (const Ref<Node>& node : stageObjects[zone].nodes) {
            if (const auto packaging = node.As<PackageTableNode>()) {
                packaging->packageTable->InitItemType(sold.foodTypes, sold.packageType);
            } else if (const auto driveThru = node.As<DriveCarCounterNode>()) {
                driveThru->driveCarCounter->InitItemType(sold.packageType);
            } else if (const auto counter = node.As<CounterNode>()) {
                counter->counter->InitItemType(sold.foodTypes);
                counterFoods.push_back(sold.foodTypes);
            }
        }
    }
    // Done after the loop, because these stations need the food maps of all counters in both
    // zones, one entry per counter.
    for (const Ref<SelfServiceStation>& station : SelfServiceStations()) station->InitItemType(counterFoods);
}

// Absent facilities are left out, so callers can loop without null checks. An area that is present
// must have its station set.
std::vector<Ref<SelfServiceStation>> Stage::SelfServiceStations() const {
    std::vector<Ref<SelfServiceStation>> stations;
    if (kioskArea) stations.push_back(kioskArea->kiosk);
    if (takeOutTableArea) stations.push_back(takeOutTableArea->takeOutTable);
    return stations;
}

void Stage::Awake() {
    InitData();
    RegisterEvent();
}

void Stage::InitData() {
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        // A missing main food is an error only in the first zone, which still gets its prices. A
        // second zone without one is taken as unused and keeps its default orders.
        const EFoodType mainFood = EFoodType(zone * SLOTS_PER_ZONE);
        const ItemType* item = foodTypes[zone].foodTypes.Find(mainFood);
        if (item)
            customerCoffeeOrder[zone].itemType = *item;
        else if (zone == 0)
            DebugLogger::LogError(Format("Zone_1 FoodTypes에 {0}이 없음 (StageData food_type_1 확인 필요)", mainFood));
        else
            continue;
        customerCoffeeOrder[zone].itemPrice = _stageData->GetCoffeeCostItem(0, Zone(zone)).itemCount;
        driveCarCoffeeOrder[zone] = {.itemType = foodTypes[zone].packageType,
                                     .itemPrice = _stageData->GetPackageCostItem(0, Zone(zone)).itemCount,
                                     .maxCount = MOST_PACKAGES_ORDERED};
    }
}

// Each machine tells the stations that stock its food when it appears.
void Stage::RegisterEvent() {
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        StageMachines& machines = _stageMachineList[zone];
        for (const Ref<Node>& node : stageObjects[zone].nodes) {
            if (const auto machine = node.As<CoffeeMachineNode>())
                machines.machineList.push_back(machine->coffeeMachine);
            if (const auto counter = node.As<CounterNode>()) machines.changeableAppearance.push_back(counter->counter);
            if (const auto table = node.As<PackageTableNode>())
                machines.changeableAppearance.push_back(table->packageTable);
        }
        // Connected only after all nodes of the zone are gathered, so the order of nodes does not
        // matter: a machine listed before its counter still reaches it. Counters and package
        // tables hear only machines of their own zone, while the self-service stations hear those
        // of both.
        for (const Ref<CoffeeMachine>& machine : machines.machineList) {
            for (const Ref<IChangeableAppearance>& look : machines.changeableAppearance)
                machine->EnableMachineAppearEvent.Add(
                    look, [look](EFoodTypeFlag food, bool isNew) { look->ChangeAppearance(food, isNew); });
            for (const Ref<SelfServiceStation>& station : SelfServiceStations())
                machine->EnableMachineEvent.Add(station.Get(), &SelfServiceStation::FoodParentSet);
        }
    }
}

// Until the first zone has made any progress, the fixed starting angle is used. A nonzero zone
// progress or first flow step switches to the angle in the stage's row.
void Stage::CameraAngleSet() {
    const FlowProgress& flow = Game().Flow();
    const bool hasBegun =
        flow.zoneProgressIndex[0] != 0 || (!flow.stageFlowIndex.empty() && flow.stageFlowIndex[0] != 0);
    GameCamera().Set(hasBegun ? _stageData->camera_angle : MAIN_CAMERA_ANGLE);
}

// Combines one bit per machine that is switched on: active machines for slots 0 and 2 give 1 | 4 =
// 5. Inactive ones add nothing.
EFoodTypeFlag Stage::GetActiveMachineTypes() const {
    int flags = 0;
    for (const StageMachines& machines : _stageMachineList)
        for (const Ref<CoffeeMachine>& machine : machines.machineList)
            if (machine->gameObject->ActiveSelf()) flags |= ToInt(GetEFoodTypeFlag(machine->ingredientType));
    return EFoodTypeFlag(flags);
}

// The first zone is searched first, so an item sold in both zones gives the slot of the first.
EFoodType Stage::GetEFoodType(ItemType itemType) const {
    for (const ZoneFoodType& zone : foodTypes)
        for (const auto& [slot, item] : zone.foodTypes)
            if (item == itemType) return slot;
    return EFoodType::None;
}

EFoodTypeFlag Stage::GetEFoodTypeFlag(ItemType itemType) const {
    const EFoodType slot = GetEFoodType(itemType);
    // Slot 3 becomes 1 << 3 = 8. None is handled apart, as it is no bit position.
    return slot == EFoodType::None ? EFoodTypeFlag::None : EFoodTypeFlag(1 << ToInt(slot));
}

ItemType Stage::GetItemType(EFoodType foodType) const {
    for (const ZoneFoodType& zone : foodTypes)
        if (const ItemType* item = zone.foodTypes.Find(foodType)) return *item;
    return ItemType::Total;
}

// A load reward opens at once. Otherwise the opening is handed to the camera as its action, and an
// index without a transform starts neither.
void Stage::OpenStructure(int index, bool isLoadReward) {
    if (!structuralController) return;
    if (isLoadReward) return structuralController->Open(index, true);
    if (const Ref<Transform> structure = structuralController->GetTransform(index))
        GameCamera().Focus(structure,
                           {.targetOffset = {0, 0.5f, 0},
                            .size = 8,
                            .focusTime = 1.25f,
                            .goAction = {this, [this, index] { structuralController->Open(index, false); }}});
}

// Empty if the stage has no district controller, so the caller must check before moving the camera
// there.
Ref<Transform> Stage::OpenDistrict(bool isSpecial, int index) {
    return districtController ? districtController->Open(isSpecial, index) : nullptr;
}

bool Stage::DistrictIsExpand(bool isSpecial, int index) const {
    return districtController && districtController->IsExpand(isSpecial, index);
}

void Stage::OpenOffice() {
    for (const StageObjects& objects : stageObjects)
        for (const auto& office : objects.hrUpgradeAreaOpenAreas) office->gameObject->SetActive(true);
    for (const auto& office : playerUpgradeAreaOpenAreas) office->gameObject->SetActive(true);
}

// Sets the range on the speed boost areas of the base floor and all districts; 0 is the value that
// CloseNewVehicle uses to go back.
void Stage::OpenNewVehicle(int index) {
    ForEachArea({&playerSpeedADBoostAreas, &playerSpeedADBoostAreasSD},
                [&](BoostArea& area) { area.itemKindRange = index; });
}

Ref<HRUpgradeAreaOpenArea> Stage::GetHrOpenArea() const {
    for (const StageObjects& objects : stageObjects)
        if (!objects.hrUpgradeAreaOpenAreas.empty()) return objects.hrUpgradeAreaOpenAreas.front();
    return {};
}

void Stage::InitPlayer() {
    player->thisAgent->SetEnabled(true);
    player->footFx1->Play();
    player->footFx2->Play();
}

// The counterpart of InitPlayer, which must run before the player can move by its agent again.
void Stage::HaltPlayer() {
    player->footFx1->Stop();
    player->footFx2->Stop();
    player->thisAgent->SetEnabled(false);
}

// Beyond halting, this forgets the carried items and the area entered, so that neither reaches
// into the next use of the player.
void Stage::ClearPlayer() {
    HaltPlayer();
    player->getItems.clear();
    player->isAreaEnter = false;
}

void Stage::ClearObject() {
    if (structuralController) structuralController->Close();
    if (districtController) districtController->Close();
    // Takes the common base class, so that one function hides all three kinds of area. ForEachArea
    // is called once per kind because their group types differ.
    const auto hide = [](Component& area) { area.gameObject->SetActive(false); };
    ForEachArea(
        {&playerSpeedADBoostAreas, &playerSpeedADBoostAreasSD, &playerCapacityADBoostAreas,
         &playerCapacityADBoostAreasSD, &salesChallengeScoreRatioADBoostAreas, &salesChallengeScoreRatioADBoostAreasSD},
        hide);
    ForEachArea({&moneyADBoostAreas, &moneyADBoostAreasSD}, hide);
    ForEachArea({&brightDatatAreas, &brightDatatAreasSD}, hide);
}

void Stage::Clear() {
    ClearPlayer();
    ClearWorker();
    ClearObject();
}
