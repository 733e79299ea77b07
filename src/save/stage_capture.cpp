/*
 * Copies the running stage into its record, in memory only; storing it is left to the caller.
 * CaptureStage takes the flows first, then each zone's stock, tables and stations, then the
 * self-service points, costs, workers and player. Most lists pass through Collect, which keeps
 * entry i on object i even when an object is gone or its reading fails. Machines are the
 * exception, being keyed by number. The record is reused from save to save, so each step must
 * overwrite or clear what the last save left.
 */
#include "save/stage_capture.h"

#include "engine/core/format.h"
#include "framework/gameplay/helper.h"
#include "game/flow/flow_progress.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "save/stage_costs.h"
#include "world/customers/dining/garbage.h"
#include "world/customers/dining/table.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/workers/worker.h"

namespace {

using Record = InstanceSaveData;

constexpr std::string_view CONTEXT = "[GameManager.SaveInstanceData]";

// One entry for each object, a neutral one for an object that is gone or cannot be read, so that the others keep their
// places. `read` gives an object's entry, or writes it into the entry that it is handed; the entries keep their storage
// from one save to the next.
template <class Entry, class T, class Read>
void Collect(std::vector<Entry>& entries, const std::vector<Ref<T>>& objects, Read read, const Entry& neutral = {}) {
    // Also cuts off entries of objects that no longer exist since the last save.
    entries.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        Entry& entry = entries[i];
        // Set before the read, so a reader that fills the entry in place starts from a neutral
        // value and not from the last save's.
        entry = neutral;
        if (!objects[i]) continue;
        // The guard surrounds a single object, so one failure costs one entry and the loop goes
        // on. Which form of `read` is used is settled at compile time: one that accepts the entry
        // writes into it, any other returns the value.
        const bool isRead = Guarded(CONTEXT, [&] {
            if constexpr (std::is_invocable_v<Read&, const T&, Entry&>)
                std::invoke(read, *objects[i], entry);
            else
                entry = std::invoke(read, *objects[i]);
        });
        // Needed again after a failure, since a reader that writes in place may have filled half
        // of the entry.
        if (!isRead) entry = neutral;
    }
}

int CountOf(const auto& items) { return static_cast<int>(items.size()); }
std::string VectorText(Vec3 value) { return Format("{0},{1},{2}", value.x, value.y, value.z); }

// For a node or a table. Its map may skip grades or hold them in any order, but the list is read back by position.
void WriteTypesByGrade(const auto& facility, Record::Ints& types) {
    // Grades without a type read as 0. At grade 2 with types 5 for grade 0 and 1 for grade 3, the
    // list starts as 0,0,0 and ends as 5,0,0,1. A grade of -1 with an empty map gives an empty
    // list.
    types.assign(std::max(facility.grade + 1, 0), 0);
    for (const auto& [grade, type] : facility.type) {
        if (grade < 0) continue;
        // The map may hold a grade above the current one; the gap up to it is filled with zeros.
        if (grade >= std::ssize(types)) types.resize(grade + 1);
        types[grade] = type;
    }
}

Record::Ints TypesByGrade(const auto& facility) {
    Record::Ints types;
    WriteTypesByGrade(facility, types);
    return types;
}

// `upgradable` gives the node of a station, or the table itself.
template <class T>
void CaptureGrades(const std::vector<Ref<T>>& facilities, auto upgradable, Record::Ints& grades,
                   Record::TypeLists& types, Record::TypeLists& purchasedTypes) {
    // The neutral grade is NOT_BUILT, so a facility that is gone is not recorded as one standing
    // at grade 0.
    Collect(grades, facilities, [&](const T& facility) { return upgradable(facility).grade; }, Node::NOT_BUILT);
    Collect(types, facilities,
            [&](const T& facility, Record::Ints& entry) { WriteTypesByGrade(upgradable(facility), entry); });
    Collect(purchasedTypes, facilities,
            [&](const T& facility, Record::Ints& entry) { entry = upgradable(facility).purchasedType; });
}

void CaptureProgress(GameManager& game, Record& record) {
    const FlowProgress& flow = game.Flow();
    record.stageFlowIndex = flow.stageFlowIndex;
    record.zoneProgressIndex = flow.zoneProgressIndex;
    // The single index and the first zone's index may differ, and the further one is stored: 4 and
    // 6 give 6. The next line does the same for the expansion with the second zone.
    record.progressIndex = std::max(flow.progressIndex, flow.zoneProgressIndex[0]);
    record.expandStageProgressIndex = std::max(flow.expandStageProgressIndex, flow.zoneProgressIndex[1]);
    record.guideProgressIndex = Guides().guideIndex;

    record.stageZone.Clear();
    for (const auto& pads : game.Objects().zoneExpandStageArea) {
        for (const Ref<ExpandStageArea>& pad : pads) {
            // Several pads may share a start zone; the first one found decides, and later ones are
            // passed over. A missing pad adds no entry.
            if (pad && !record.stageZone.ContainsKey(pad->startZone))
                record.stageZone.Add(pad->startZone, pad->isExpand);
        }
    }
}

void CaptureStock(GameManager& game, Record& record, int zone) {
    const StageObjectLists& objects = game.Objects();
    Collect(record.zoneMoneyAreaMoneyCount[zone], objects.zoneMoneyAreas[zone], &MoneyArea::MoneyCountForData);
    Collect(record.zoneCoffeeMachinesIngredientCount[zone], objects.zoneCoffeeMachines[zone],
            [](const CoffeeMachine& machine) { return CountOf(machine.ingredients); });
    Collect(record.zonePackageTableItemCount[zone], objects.zonePackageTables[zone],
            [](const PackageTable& table) { return CountOf(table.storageItems); });
    Collect(record.zoneDriveCounterItemCount[zone], objects.zoneDriveCarCounters[zone],
            [](const DriveCarCounter& counter) { return CountOf(counter.getItems); });

    // An ordinary stage writes just the first food's lists, an event stage all three. The position
    // selects the list through the member pointers, and SavedFoodSlot turns the same position into
    // the food to count.
    for (int position = 0; position < Record::SavedFoodCount(game.IsEventStage()); ++position) {
        Collect((record.*Record::PACKAGE_TABLE_FOODS[position])[zone], objects.zonePackageTables[zone],
                [&](const PackageTable& table) { return table.IngredientCount(SavedFoodSlot(table, position)); });
        Collect((record.*Record::COUNTER_FOODS[position])[zone], objects.zoneCounters[zone],
                [&](const Counter& counter) { return counter.StackCount(SavedFoodSlot(counter, position)); });
    }
}

void CaptureTables(const std::vector<Ref<Table>>& tables, Record& record, int zone) {
    CaptureGrades(tables, std::identity(), record.zoneTableGrade[zone], record.zoneTableType[zone],
                  record.zoneTablePurchasedType[zone]);
    // A table without garbage, or with a negative cup count, counts as 0 cups.
    const auto cups = [](const Table& table) { return table.garbage ? std::max(table.cupCount, 0) : 0; };
    // Built on the cup count so that the two lists agree: 0 cups always goes with Total. More than
    // 0 cups also proves that there is garbage, which makes the access to its type valid.
    const auto kind = [&](const Table& table) {
        return cups(table) > 0 ? table.garbage->garbageType : GarbageType::Total;
    };
    Collect(record.zoneTableGarbageCount[zone], tables, cups);
    Collect(record.zoneTableGarbage[zone], tables, kind, GarbageType::Total);
}

void CaptureStations(const StageObjectLists& objects, Record& record, int zone) {
    Collect(record.zoneNodeGrade[zone], objects.zoneNodes[zone], &Node::grade, Node::NOT_BUILT);

    // Lets CaptureGrades treat stations like tables: a station's grade and types belong to its
    // node, whereas a table holds its own and is passed as it is.
    const auto nodeOf = [](const auto& station) -> const Node& { return *station.node; };
    CaptureGrades(objects.zoneCounters[zone], nodeOf, record.zoneCounterGrade[zone], record.zoneCounterType[zone],
                  record.zoneCounterPurchasedType[zone]);
    CaptureGrades(objects.zonePackageTables[zone], nodeOf, record.zonePackageTableGrade[zone],
                  record.zonePackageTableType[zone], record.zonePackageTablePurchasedType[zone]);
    CaptureGrades(objects.zoneDriveCarCounters[zone], nodeOf, record.zoneDriveCounterGrade[zone],
                  record.zoneDriveCounterType[zone], record.zoneDriveCounterPurchasedType[zone]);

    // These maps are filled by key, so without clearing them a machine that has left the stage
    // would stay in the record.
    record.zoneMachineGrade[zone].Clear();
    record.zoneMachineType[zone].Clear();
    record.zoneMachinePurchasedType[zone].Clear();
    for (const Ref<CoffeeMachine>& machine : objects.zoneCoffeeMachines[zone]) {
        // Keyed by the machine's number, so one that cannot be read takes no other's place.
        if (!machine) continue;
        Guarded(CONTEXT, [&] {
            // The node and its number are read before any map is touched, so a failure up to there
            // leaves no entry for the machine.
            const CoffeeMachineNode& node = *machine->node;
            const int number = node.MachineNumber();
            record.zoneMachineGrade[zone][number] = node.grade;
            record.zoneMachineType[zone][number] = TypesByGrade(node);
            record.zoneMachinePurchasedType[zone][number] = node.purchasedType;
        });
    }
}

void WriteStackCounts(const FoodStore* store, Record::Ints& counts) {
    counts.clear();
    if (!store) return;
    // The counts follow the order of the store's own item types, with a 0 for a food that has run
    // out: stacks of 4 and 0 are stored as 4,0. Without a store the list is empty.
    for (const ItemType food : store->itemTypes) counts.push_back(store->StackCount(Helper::GetEFoodType(food)));
}

void CaptureSelfService(const StageObjectLists& objects, Record& record) {
    WriteStackCounts(objects.kiosk.Get(), record.kioskItemCount);
    WriteStackCounts(objects.takeOutTable.Get(), record.takeOutTableIngredientCount);
    if (objects.takeOutTable) record.takeOutTableItemCount = CountOf(objects.takeOutTable->packages);
}

void CaptureWorkers(GameManager& game, Record& record) {
    const UpgradeLevels& levels = game.Levels();
    record.zoneWorkerCount = levels.zoneWorkerCount;
    record.zoneWorkerMaxCountLevel = levels.zoneWorkerMaxCountLevel;
    record.zoneWorkerMoveSpeedLevel = levels.zoneWorkerMoveSpeedLevel;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        std::vector<std::string>& positions = record.zoneWorkerLastPosition[zone];
        Collect(positions, game.curStage->zoneWorkers[zone].workers,
                [](const Worker& worker) { return VectorText(worker.transform->Position()); });
        // Only as many positions as hired workers are kept. Two hired with five worker objects
        // keep the first two, four hired with three objects keep three, and a negative count keeps
        // none.
        positions.resize(std::clamp(levels.zoneWorkerCount[zone], 0, CountOf(positions)));
    }
}

void CapturePlayer(GameManager& game, Record& record) {
    const Player& player = *game.curPlayer;
    record.playerLastPosition = VectorText(player.transform->Position());
    record.playerLastAngle = VectorText(player.transform->EulerAngles());
    record.playerLastZone = EnumName(player.zone);

    const UpgradeLevels& levels = game.Levels();
    record.playerMaxCountLevel = levels.playerMaxCountLevel;
    record.playerMoveSpeedLevel = levels.playerMoveSpeedLevel;
    record.playerPriceUpLevel = levels.playerPriceUpLevel;

    record.playerItemCount = game.Objects().itemCount;
    record.playerItems.clear();
    for (const Ref<Item>& item : player.getItems) {
        // Items that are gone or switched off are left out, and the others close up in their
        // carried order.
        if (item && item->gameObject->ActiveSelf()) record.playerItems.push_back(item->itemType);
    }
}

}  // namespace

// Says which food a position in the saved lists stands for. The store's own item types come first;
// past their end the position itself is the slot. With one item type, position 0 gives that food's
// slot and position 2 gives EFoodType(2). Changing this would shift which food the stored counts
// belong to.
EFoodType SavedFoodSlot(const FoodStore& store, int position) {
    return position < CountOf(store.itemTypes) ? Helper::GetEFoodType(store.itemTypes[position]) : EFoodType(position);
}

// Needs a stage whose object lists, current stage and player are in place, which is why
// SaveInstanceData checks that the stage is restored unless the save is forced.
void CaptureStage(GameManager& game, InstanceSaveData& record) {
    const StageObjectLists& objects = game.Objects();
    CaptureProgress(game, record);
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        CaptureStock(game, record, zone);
        CaptureTables(objects.zoneTables[zone], record, zone);
        CaptureStations(objects, record, zone);
    }
    CaptureSelfService(objects, record);
    StageCosts::Capture(objects, record);
    CaptureWorkers(game, record);
    CapturePlayer(game, record);
}
