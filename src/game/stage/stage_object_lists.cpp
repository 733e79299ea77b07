/*
 * Sorts the current stage's objects into lists by kind and zone, and works out from them which
 * upgrades are still on offer. Fill does the zones first and then the objects that belong to the
 * whole stage. An object's place in its list is also the index of its saved grade, so the order of
 * filling must stay as it is. RebuildFlowUpgradeCounts needs filled lists and the session's flow
 * progress, and sets what completed steps granted against the saved grades.
 */
#include "game/stage/stage_object_lists.h"

#include "features/boosts/money_boost_area.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/flow/flow_progress.h"
#include "game/stage/stage.h"
#include "save/instance_save_data.h"
#include "world/customers/amenities/goods_table.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/dining/table.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/upgrades/district_controller.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/goods_table_create_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/parking_area.h"
#include "world/zones/rest_room_area.h"
#include "world/zones/self_drink_area.h"
#include "world/zones/table_area.h"
#include "world/zones/take_out_table_area.h"

namespace {

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const Ref<T>& object) {
    return std::ranges::find(list, object) != list.end();
}

// Leaves out null and repeated objects. The first place an object gets is the one it keeps, so
// later finds do not shift the entries behind it.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& object) {
    if (object && !Holds(list, object)) list.push_back(object);
}

// The saved grade at the object's place in its list.
template <class T>
std::optional<int> GradeAt(const std::vector<int>& grades, const std::vector<Ref<T>>& list, const Ref<T>& object) {
    // An object that is not listed gets an index equal to the list's size and so no grade. The
    // same goes for one beyond the end of a shorter save: with 3 counters and 2 saved grades the
    // third has none.
    const size_t index = std::ranges::find(list, object) - list.begin();
    return index < list.size() && index < grades.size() ? std::optional(grades[index]) : std::nullopt;
}

// Three granted upgrades and a saved grade of 1 leave 2; a grade of 4 leaves 0, not -1. A negative
// grade uses up nothing. With none left the pad is switched off unless its isUpgrade is set;
// nothing here switches one on.
template <class Pad>
void DeductUsedUpgrades(int& upgradeCount, int savedGrade, Pad& pad) {
    upgradeCount = std::max(upgradeCount - std::max(savedGrade, 0), 0);
    if (upgradeCount < 1 && !pad.isUpgrade) pad.gameObject->SetActive(false);
}

}  // namespace

StageObjectLists& GameManager::Objects() { return Own(_objects); }

void StageObjectLists::Fill(Stage& stage) {
    // The zones come first for two reasons: FillZone assigns zoneMoneyAreas anew and would drop
    // stage-wide piles added earlier, and AddStageWidePile has to see the second zone's finished
    // list.
    for (int zone = 0; zone < ZONE_COUNT; ++zone) FillZone(zone, stage.stageObjects[zone]);
    FillStageWide(stage);
}

void StageObjectLists::FillZone(int zone, const StageObjects& objects) {
    // These lists grow by appending, so objects of the previous stage would otherwise keep the
    // front places and shift the new ones away from their saved grades. The lists below are
    // assigned whole and need no clearing.
    [zone](auto&... lists) { (lists[zone].clear(), ...); }(
        zoneNodes, zoneCreateAreas, zoneUpgradeAreas, zoneCoffeeMachines, zonePackageTables, zoneCounters,
        zoneDriveCarCounters, zoneTableUpgradeAreas, zoneTables, zoneGoodsTables);
    // The stage's own piles take the first places; those found through nodes, tables and goods
    // tables are appended in that order. One own pile, one counter and two tables, each with a
    // separate pile, give the places 0, 1, 2 and 3.
    zoneMoneyAreas[zone] = objects.moneyAreas;
    zoneTableAreas[zone] = objects.tableAreas;
    zoneDoorCreateAreas[zone] = objects.doorCreateAreas;
    zoneTrashBox[zone] = objects.trashBoxs;
    zoneHRUpgradeAreaOpenAreas[zone] = objects.hrUpgradeAreaOpenAreas;
    zoneGoodsTableCreateAreas[zone] = objects.goodsTableCreateAreas;
    zoneExpandStageArea[zone] = objects.expandStageAreas;

    for (const Ref<Node>& node : objects.nodes) AddNode(zone, node);
    for (const Ref<TableArea>& area : objects.tableAreas) {
        AddOnce(zoneTableUpgradeAreas[zone], area->tableUpgradeArea);
        AddOnce(zoneTables[zone], area->table);
        // An area must have its table, which is dereferenced here, while its upgrade pad may be
        // null.
        AddOnce(zoneMoneyAreas[zone], area->table->moneyArea);
    }
    for (const Ref<GoodsTableCreateArea>& area : objects.goodsTableCreateAreas) {
        AddOnce(zoneGoodsTables[zone], area->createGoodsTable);
        AddOnce(zoneMoneyAreas[zone], area->createGoodsTable->moneyArea);
    }
}

void StageObjectLists::AddNode(int zone, const Ref<Node>& node) {
    // Added without a check for repeats, so this list matches the stage's node list place for
    // place, as the lookup in zoneNodeGrade needs.
    zoneNodes[zone].push_back(node);
    AddOnce(zoneCreateAreas[zone], node->createArea);
    AddOnce(zoneUpgradeAreas[zone], node->upgradeArea);
    // The first kind that fits wins. A node of another kind is listed only with its pads, and its
    // grade is then found by its place among the nodes.
    if (const auto machine = node.As<CoffeeMachineNode>()) {
        AddOnce(zoneCoffeeMachines[zone], machine->coffeeMachine);
    } else if (const auto packaging = node.As<PackageTableNode>()) {
        AddOnce(zonePackageTables[zone], packaging->packageTable);
    } else if (const auto counter = node.As<CounterNode>()) {
        AddOnce(zoneCounters[zone], counter->counter);
        AddOnce(zoneMoneyAreas[zone], counter->counter->moneyArea);
    } else if (const auto driveThru = node.As<DriveCarCounterNode>()) {
        AddOnce(zoneDriveCarCounters[zone], driveThru->driveCarCounter);
        AddOnce(zoneMoneyAreas[zone], driveThru->driveCarCounter->moneyArea);
    }
}

void StageObjectLists::FillStageWide(Stage& stage) {
    // Boost areas come first among the stage-wide piles, then rest rooms, self drinks, parking,
    // kiosk and take-out table. A new kind belongs at the end if the places of the others are to
    // stay.
    for (const auto* groups : {&stage.moneyADBoostAreas, &stage.moneyADBoostAreasSD})
        for (const MoneyBoostAreas& group : *groups)
            for (const Ref<MoneyBoostArea>& area : group.areas) AddStageWidePile(PileOf(*area));

    playerUpgradeAreaOpenAreas = stage.playerUpgradeAreaOpenAreas;
    restRoomArea = stage.restRoomArea;
    selfDrinkArea = stage.selfDrinkArea;
    // Refilled in step with the areas, so restRoom[i] belongs to restRoomArea[i], and likewise for
    // selfDrink.
    restRoom.clear();
    selfDrink.clear();
    for (const Ref<RestRoomArea>& area : restRoomArea)
        AddStageWidePile(restRoom.emplace_back(area->restroom)->moneyArea);
    for (const Ref<SelfDrinkArea>& area : selfDrinkArea)
        AddStageWidePile(selfDrink.emplace_back(area->selfDrink)->moneyArea);
    districtArea.clear();
    if (stage.districtController) districtArea = stage.districtController->TotalDistrictAreas();

    parkingArea = stage.parkingArea;
    kioskArea = stage.kioskArea;
    takeOutTableArea = stage.takeOutTableArea;
    skinRoomArea = stage.skinRoomArea;
    // Set to null when the stage has no such area, so that nothing of the previous stage stays
    // behind.
    parking = parkingArea ? parkingArea->parking : nullptr;
    kiosk = kioskArea ? kioskArea->kiosk : nullptr;
    takeOutTable = takeOutTableArea ? takeOutTableArea->takeOutTable : nullptr;
    if (parking) AddStageWidePile(parking->moneyArea);
    if (kiosk) AddStageWidePile(kiosk->moneyArea);
    if (takeOutTable) AddStageWidePile(takeOutTable->moneyArea);
}

Ref<MoneyArea> StageObjectLists::PileOf(MoneyBoostArea& area) {
    // The pile is taken from the pool on the first call and kept in the area, so filling the lists
    // again finds the same one.
    if (!area.moneyArea) {
        const Ref<Transform> pile = Pools().PopFromPoolMoneyArea(Vec::ZERO);
        // The pile becomes a sibling of the area, not its child. The position is set after the
        // parent, so it ends up where the area stands.
        pile->SetParent(area.transform->Parent(), false);
        pile->SetPosition(area.transform->Position());
        area.moneyArea = pile->GetComponent<MoneyArea>();
    }
    return area.moneyArea;
}

void StageObjectLists::AddStageWidePile(const Ref<MoneyArea>& pile) {
    // A pile that the second zone already lists stays there; otherwise it goes to the first. This
    // keeps a stage-wide pile from being listed in both zones.
    if (!Holds(zoneMoneyAreas[1], pile)) AddOnce(zoneMoneyAreas[0], pile);
}

void StageObjectLists::ItemCountInit() {
    itemCount.Clear();
    // A reference, so items that are gone or inactive are removed from the player's own list and
    // not just skipped in the count.
    std::vector<Ref<Item>>& carried = CurPlayer().getItems;
    std::erase_if(carried, [](const Ref<Item>& item) { return !item || !item->gameObject->ActiveSelf(); });
    for (const Ref<Item>& item : carried)
        if (item->itemType != ItemType::Money) ++itemCount[item->itemType];
    // Raised after the recount, so listeners that read itemCount see the new numbers.
    _game.MoneyChange.Raise();
}

bool StageObjectLists::IsMultiFoodStage() const {
    std::optional<ItemType> seen;
    for (const auto& machines : zoneCoffeeMachines) {
        for (const Ref<CoffeeMachine>& machine : machines) {
            // Comparing with the last machine is enough: the first difference returns, so until
            // then they have all shared one type. A stage with one machine or none gives false.
            // Machines that are not built yet count too.
            if (seen && seen != machine->ingredientType) return true;
            seen = machine->ingredientType;
        }
    }
    return false;
}

bool StageObjectLists::GetCreatedHROffice(int stageId) const {
    // Only the loaded stage can be asked; another id gives false whether or not its office was
    // built.
    if (stageId != _game.StageId() || !_game.curStage) return false;
    const Ref<HRUpgradeAreaOpenArea> office = _game.curStage->GetHrOpenArea();
    return office && office->GetIsCreated();
}

void StageObjectLists::RebuildFlowUpgradeCounts(const Stage& stage, const InstanceSaveData& instanceData) {
    // Counts start from 0, so a second run does not build on the first.
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const Ref<Node>& node : zoneNodes[zone]) node->upgradeCount = 0;
        for (const Ref<TableArea>& area : zoneTableAreas[zone]) area->upgradeCount = 0;
    }

    const std::vector<int>& completed = _game.Flow().stageFlowIndex;
    for (size_t flow = 0; flow < std::min(stage.stageFlows.size(), completed.size()); ++flow) {
        const std::vector<Progress>& steps = stage.stageFlows[flow].progresses;
        // The saved number is how many steps of the flow are complete: 3 of 5 grants the pads of
        // steps 0, 1 and 2. A number beyond the flow's end stops at its last step.
        for (int step = 0; step < completed[flow] && step < std::ssize(steps); ++step)
            for (const Ref<GameObject>& pad : steps[step].upgradeAreaObjects) FlowProgress::GrantUpgrade(*pad);
    }

    // Has to follow the granting, since the subtraction stops at 0 and would be lost if done
    // first. A pad is in its list once, so it takes the grade off once.
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const Ref<UpgradeArea>& pad : zoneUpgradeAreas[zone])
            DeductUsedUpgrades(pad->node->upgradeCount, GetSavedNodeGrade(instanceData, zone, pad->node), *pad);
        for (const Ref<TableUpgradeArea>& pad : zoneTableUpgradeAreas[zone])
            DeductUsedUpgrades(pad->tableArea->upgradeCount,
                               GetSavedTableGrade(instanceData, zone, pad->tableArea->table), *pad);
    }
}

int StageObjectLists::GetSavedNodeGrade(const InstanceSaveData& instanceData, int zoneIndex,
                                        const Ref<Node>& node) const {
    std::optional<int> grade;
    // A coffee machine is looked up by its number and not by its place; the other three kinds go
    // by their place in their own list.
    if (const auto machine = node.As<CoffeeMachineNode>()) {
        if (const int* saved = instanceData.zoneMachineGrade.at(zoneIndex).Find(machine->MachineNumber()))
            grade = *saved;
    } else if (const auto counter = node.As<CounterNode>()) {
        grade = GradeAt(instanceData.zoneCounterGrade.at(zoneIndex), zoneCounters[zoneIndex], counter->counter);
    } else if (const auto packaging = node.As<PackageTableNode>()) {
        grade = GradeAt(instanceData.zonePackageTableGrade.at(zoneIndex), zonePackageTables[zoneIndex],
                        packaging->packageTable);
    } else if (const auto driveThru = node.As<DriveCarCounterNode>()) {
        grade = GradeAt(instanceData.zoneDriveCounterGrade.at(zoneIndex), zoneDriveCarCounters[zoneIndex],
                        driveThru->driveCarCounter);
    }
    // Falls back from the kind's own list to the node list and then to the grade the node has now.
    // A saved 0 counts as found and stops the search.
    return grade ? *grade
                 : GradeAt(instanceData.zoneNodeGrade.at(zoneIndex), zoneNodes[zoneIndex], node).value_or(node->grade);
}

int StageObjectLists::GetSavedTableGrade(const InstanceSaveData& instanceData, int zoneIndex,
                                         const Ref<Table>& table) const {
    // Tables have one saved list, so a missing entry leads straight to the table's present grade.
    return GradeAt(instanceData.zoneTableGrade.at(zoneIndex), zoneTables[zoneIndex], table).value_or(table->grade);
}
