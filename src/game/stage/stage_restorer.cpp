/*
 * Turns the state in a save record into calls on the objects of the current stage.
 * LevelObjectSetting drives it all: it switches the flow objects on or off first, then the upgrade
 * pads, then fills in stock, grades, types, carried items and crew. That order matters, because
 * many later steps test whether an object is active and skip or reset it if not. Saved lists are
 * paired with the stage's object lists by position, except for coffee machine types, which are
 * looked up by machine number. The stage counts as restored once the whole run has finished.
 */
#include "game/stage/stage_restorer.h"

#include <unordered_set>

#include "engine/navigation/nav_mesh_agent.h"
#include "features/shop/decoration_manager.h"
#include "features/shop/entitlements.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/gameplay/helper.h"
#include "game/flow/flow_progress.h"
#include "game/session/remote_switches.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "save/stage_capture.h"
#include "save/stage_costs.h"
#include "world/customers/dining/table.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/floor_lock.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/workers/cleaner.h"
#include "world/workers/worker.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/table_area.h"

namespace {

using Record = InstanceSaveData;
using ObjectList = std::vector<Ref<GameObject>>;

// Beyond any real stack; a damaged count must not fill the memory with items.
constexpr int MAX_RESTORED_ITEMS = 500;
// At most this many cleaners get their speed set in RestoreCrew, even if the stage lists more.
constexpr size_t CLEANER_COUNT = 2;

// Brings a saved count into 0 to 500: -3 becomes 0, 120 stays 120 and 9000 becomes 500.
int ItemsOf(int savedCount) { return std::clamp(savedCount, 0, MAX_RESTORED_ITEMS); }

// The highest grade is the last index of the cost list. With five costs a saved 7 becomes 4, and
// with an empty list the ceiling is 0. The clamp needs NOT_BUILT to be no greater than 0.
int GradeOf(int savedGrade, const std::vector<CostData>& levelCost) {
    return std::clamp(savedGrade, Node::NOT_BUILT, std::max(static_cast<int>(levelCost.size()) - 1, 0));
}

// Calls `apply(object, entry)` for each object that has an entry.
template <class T, class Entry, class Apply>
void ForEachSaved(const std::vector<Ref<T>>& objects, const std::vector<Entry>& entries, Apply apply) {
    // Stops at the shorter list, so with five objects and three entries the last two objects keep
    // their state. A null object uses up its entry, which keeps the pairs after it aligned.
    for (size_t i = 0; i < std::min(objects.size(), entries.size()); ++i) {
        if (objects[i]) std::invoke(apply, *objects[i], entries[i]);
    }
}

// Only what is built holds items.
template <class T, class Apply>
void RestoreCounts(const std::vector<Ref<T>>& facilities, const Record::Ints& counts, Apply apply) {
    // Activity is tested in the hierarchy, so a facility under a hidden parent is skipped too. The
    // flow objects must therefore be switched before this runs. `apply` may be a lambda or a
    // member function such as `&CoffeeMachine::SetCount`.
    ForEachSaved(facilities, counts, [&](T& facility, int count) {
        if (facility.gameObject->ActiveInHierarchy()) std::invoke(apply, facility, ItemsOf(count));
    });
}

// Works for stations that expose a `node`. The current types go through SetType, while the
// purchased ones are assigned directly. A station past the end of either list keeps what it has
// there.
template <class Station>
void RestoreTypes(const std::vector<Ref<Station>>& stations, const Record::TypeLists& types,
                  const Record::TypeLists& purchasedTypes) {
    ForEachSaved(stations, types, [](Station& station, const auto& list) { station.node->SetType(list); });
    ForEachSaved(stations, purchasedTypes,
                 [](Station& station, const auto& list) { station.node->purchasedType = list; });
}

void SetActive(const ObjectList& objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

// Shows and hides the objects of flow steps. What a reached step has checked or disabled is not undone by a later,
// unreached one.
class StepSwitcher {
public:
    // Guards an object against being shown by the disable list of an unreached step. A reached
    // step can still show it.
    void KeepHidden(const Ref<GameObject>& object) { _keepHidden.insert(object); }

    // The disable list is applied last, so an object that one step both creates and disables ends
    // up hidden. A later reached step can still show it again by creating it.
    void ApplyReached(const Progress& step) {
        _keepShown.insert(step.checkObjects.begin(), step.checkObjects.end());
        _keepHidden.insert(step.disableObjects.begin(), step.disableObjects.end());
        SetActive(step.checkObjects, true);
        SetActive(step.createObjects, true);
        SetActive(step.districtAreaObjects, true);
        SetActive(step.disableObjects, false);
        if (step.floorLock) step.floorLock->OpenFloor(false);
    }

    // Undoes a step, except for what the kept sets hold. If step 0 is reached and checks a counter
    // that unreached step 3 checks too, the counter stays shown. Created and district objects have
    // no such guard and are hidden regardless. Nothing is added to the sets here.
    void ApplyUnreached(const Progress& step) const {
        SetActive(Without(step.checkObjects, _keepShown), false);
        SetActive(step.createObjects, false);
        SetActive(step.districtAreaObjects, false);
        SetActive(Without(step.disableObjects, _keepHidden), true);
        if (step.floorLock) step.floorLock->Lock();
    }

private:
    using ObjectSet = std::unordered_set<Ref<GameObject>>;

    // The list is taken by value, so the filter works on a copy and the step in the stage's flow
    // keeps its full list.
    static ObjectList Without(ObjectList objects, const ObjectSet& kept) {
        std::erase_if(objects, [&](const Ref<GameObject>& object) { return kept.contains(object); });
        return objects;
    }

    // One switcher serves all flows, so these sets also carry what earlier flows have reached into
    // later ones. They protect only against steps applied afterwards.
    ObjectSet _keepShown, _keepHidden;
};

// A pad is offered while its node or table area has an upgrade count above 0. A pad with no target
// falls through to the next test and finally to the caller's answer for plain objects. The counts
// must be up to date before this is asked.
bool IsUpgradeOffered(const GameObject& object, bool ifPlainObject) {
    if (const auto pad = object.GetComponent<UpgradeArea>(); pad && pad->node) return pad->node->upgradeCount > 0;
    if (const auto pad = object.GetComponent<TableUpgradeArea>(); pad && pad->tableArea) {
        return pad->tableArea->upgradeCount > 0;
    }
    return ifPlainObject;
}

// Activates the first `count` slots, limited to the size of the list. An empty slot still uses up
// a place: with a count of 3 and the second slot null, two workers appear. A count of zero or less
// activates nobody.
void PutOnDuty(const std::vector<Ref<Worker>>& workers, int count) {
    for (int i = 0; i < std::min<int>(count, workers.size()); ++i) {
        if (!workers[i]) continue;
        workers[i]->thisAgent->SetEnabled(true);
        workers[i]->gameObject->SetActive(true);
    }
}

// A main stage's food may have changed since the save, so what was carried becomes the food sold now. Gives
// ItemType::Total for what cannot be carried.
ItemType CarriedAs(ItemType saved, GameManager& game) {
    // Total is the marker for dropping an item, and callers must test for it. Money is therefore
    // never put back on the player's stack.
    if (saved == ItemType::Money) return ItemType::Total;
    const EFoodType slot = Helper::GetEFoodType(saved);
    // Event stages keep the saved kind, and so do foods outside the first two slots on a main
    // stage. Only Type1 and Type2 go on to be replaced by the first food of zone 0's first
    // counter.
    if (game.IsEventStage() || (slot != EFoodType::Type1 && slot != EFoodType::Type2)) return saved;
    const auto& counters = game.Objects().zoneCounters[0];
    // Without a counter in zone 0, or with one that has no foods yet, there is nothing to convert
    // to and the item is dropped.
    const bool sellsFood = !counters.empty() && counters[0] && !counters[0]->itemTypes.empty();
    return sellsFood ? counters[0]->itemTypes[0] : ItemType::Total;
}

}  // namespace

StageRestorer& GameManager::Restorer() { return Own(_restorer); }

// Needs curStage, curPlayer and the flow indices to be in place. Pass true to recompute the
// upgrade counts from the flows and to show plain objects in the upgrade lists as well.
void StageRestorer::LevelObjectSetting(bool rebuildUpgradeCountsOnLoad) {
    // Cleared first and set again on the last line, so IsStageRestored answers false during the
    // run and stays false if a step throws out of it.
    _restoredStage = nullptr;
    const Record& record = _game.CurInstanceData();
    Stage& stage = *_game.curStage;
    StageObjectLists& objects = _game.Objects();

    Guides().guideIndex = record.guideProgressIndex;
    RestoreFlowObjects();
    if (rebuildUpgradeCountsOnLoad) {
        // Must come before the pads, which are shown or hidden by these counts. It is guarded, so
        // a failure here does not stop the rest of the restore.
        Guarded("RebuildFlowUpgradeCounts failed", [&] { objects.RebuildFlowUpgradeCounts(stage, record); });
    }
    RestoreUpgradePads(rebuildUpgradeCountsOnLoad);
    _game.Purchases().RestoreCompletedGuideCreateObjects(stage, record);

    // The zones come after all switching of flow objects and pads, since stock and grades depend
    // on what is active by now.
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        RestoreStock(record, zone);
        RestoreTables(record, zone);
        RestoreStations(record, zone);
        StageCosts::RestoreZone(record, objects, zone);
    }
    StageCosts::RestoreStageWide(record, objects);
    RestoreStageWideStock(record);
    RestoreCarriedItems(record);
    RestoreCrew();
    // What has been put in place decides the side that the stage is seen from: a save that had begun, a rebuild and a
    // jump to another stage all end here, and left the camera at the first stage's angle until a relaunch.
    stage.CameraAngleSet();
    _restoredStage = _game.curStage;
}

void StageRestorer::RestoreFlowObjects() {
    const std::vector<StageFlow>& flows = _game.curStage->stageFlows;
    std::vector<int>& reached = _game.Flow().stageFlowIndex;
    // A save with two indices on a stage with four flows gains two zeros, so the new flows start
    // at their first step. Surplus indices are kept. RestoreUpgradePads indexes the same list
    // without a check and relies on this.
    if (reached.size() < flows.size()) reached.resize(flows.size());

    StepSwitcher switcher;
    // District areas are registered before any step is applied. Otherwise an unreached step that
    // lists one under its disabled objects would reveal it too early.
    for (const Ref<DistrictArea>& district : _game.Objects().districtArea) {
        if (district) switcher.KeepHidden(district->gameObject);
    }
    for (size_t flow = 0; flow < flows.size(); ++flow) {
        reached[flow] = std::max(reached[flow], 0);
        for (int position = 0; const Progress& step : flows[flow].progresses) {
            // The index counts completed steps. With an index of 2, positions 0 and 1 are applied
            // as reached, and position 2, the current one, and those after it as unreached.
            if (position++ < reached[flow]) {
                switcher.ApplyReached(step);
            } else {
                switcher.ApplyUnreached(step);
            }
        }
    }
}

// Hides the pads of every started flow, then shows those that a reached step offers.
void StageRestorer::RestoreUpgradePads(bool showPlainObjects) {
    const std::vector<StageFlow>& flows = _game.curStage->stageFlows;
    const std::vector<int>& reached = _game.Flow().stageFlowIndex;
    ObjectList offered;
    for (size_t flow = 0; flow < flows.size(); ++flow) {
        // A flow still at its first step is passed over entirely, so its pads are not even hidden
        // here.
        if (reached[flow] == 0) continue;
        for (int position = 0; const Progress& step : flows[flow].progresses) {
            SetActive(step.upgradeAreaObjects, false);
            if (position++ >= reached[flow]) continue;
            for (const Ref<GameObject>& object : step.upgradeAreaObjects) {
                if (object && IsUpgradeOffered(*object, showPlainObjects)) offered.push_back(object);
            }
        }
    }
    // Shown only after all flows are walked. A pad listed by several steps would otherwise be
    // hidden again by the next step that names it.
    SetActive(offered, true);
}

// Money piles are restored whether active or not, and are held only to zero or more without the
// item cap. Everything else in here goes through RestoreCounts.
void StageRestorer::RestoreStock(const Record& record, int zone) {
    const StageObjectLists& objects = _game.Objects();
    ForEachSaved(objects.zoneMoneyAreas[zone], record.zoneMoneyAreaMoneyCount[zone],
                 [](MoneyArea& pile, int count) { pile.SetMoneyCount(std::max(count, 0)); });
    RestoreCounts(objects.zoneCoffeeMachines[zone], record.zoneCoffeeMachinesIngredientCount[zone],
                  &CoffeeMachine::SetCount);

    // The record keeps one list per food position, chosen through a table of member pointers.
    // SavedFoodSlot translates that position into the slot of the particular store, so the two
    // numbers need not match.
    for (int position = 0; position < Record::SavedFoodCount(_game.IsEventStage()); ++position) {
        const auto stock = [&](FoodStore& store, int count) {
            store.SetItemCount(SavedFoodSlot(store, position), count);
        };
        RestoreCounts(objects.zonePackageTables[zone], (record.*Record::PACKAGE_TABLE_FOODS[position])[zone], stock);
        RestoreCounts(objects.zoneCounters[zone], (record.*Record::COUNTER_FOODS[position])[zone], stock);
    }
    RestoreCounts(objects.zonePackageTables[zone], record.zonePackageTableItemCount[zone], &PackageTable::SetItemCount);
    RestoreCounts(objects.zoneDriveCarCounters[zone], record.zoneDriveCounterItemCount[zone],
                  &DriveCarCounter::SetItemCount);
}

// Types are set before grades, and the kind of garbage before its amount.
void StageRestorer::RestoreTables(const Record& record, int zone) {
    const std::vector<Ref<Table>>& tables = _game.Objects().zoneTables[zone];
    ForEachSaved(tables, record.zoneTableType[zone], [](Table& table, const auto& types) { table.SetType(types); });
    ForEachSaved(tables, record.zoneTablePurchasedType[zone],
                 [](Table& table, const auto& types) { table.purchasedType = types; });
    // A table whose area is switched off gets GradeInit instead of its saved grade. A table with
    // no saved grade at all is left untouched, unlike a node in RestoreStations.
    ForEachSaved(tables, record.zoneTableGrade[zone], [](Table& table, int grade) {
        if (table.tablearea->gameObject->ActiveSelf()) {
            table.SetGrade(GradeOf(grade, table.tablearea->levelCost));
        } else {
            table.GradeInit();
        }
    });
    // GarbageType::Total stands for no garbage here and is skipped.
    ForEachSaved(tables, record.zoneTableGarbage[zone], [](Table& table, GarbageType kind) {
        if (table.gameObject->ActiveInHierarchy() && kind != GarbageType::Total) table.SetGarbage(kind);
    });
    RestoreCounts(tables, record.zoneTableGarbageCount[zone], &Table::SetGarbageCount);
}

// Machines are matched by their number, so reordering them in the stage does not mix up their
// types. A number absent from the record leaves the machine's types as built.
void StageRestorer::RestoreStations(const Record& record, int zone) {
    const StageObjectLists& objects = _game.Objects();
    for (const Ref<CoffeeMachine>& machine : objects.zoneCoffeeMachines[zone]) {
        if (!machine) continue;
        CoffeeMachineNode& node = *machine->node;
        if (const auto* types = record.zoneMachineType[zone].Find(node.MachineNumber())) node.SetType(*types);
        if (const auto* bought = record.zoneMachinePurchasedType[zone].Find(node.MachineNumber())) {
            node.purchasedType = *bought;
        }
    }
    RestoreTypes(objects.zoneCounters[zone], record.zoneCounterType[zone], record.zoneCounterPurchasedType[zone]);
    RestoreTypes(objects.zoneDriveCarCounters[zone], record.zoneDriveCounterType[zone],
                 record.zoneDriveCounterPurchasedType[zone]);
    RestoreTypes(objects.zonePackageTables[zone], record.zonePackageTableType[zone],
                 record.zonePackageTablePurchasedType[zone]);

    // The grades run parallel to the zone's nodes, so a null node still uses up its index. A node
    // that is switched off, or lies past the end of the grades, gets GradeInit.
    const Record::Ints& grades = record.zoneNodeGrade[zone];
    for (size_t i = 0; i < objects.zoneNodes[zone].size(); ++i) {
        const Ref<Node>& node = objects.zoneNodes[zone][i];
        if (!node) continue;
        if (node->gameObject->ActiveSelf() && i < grades.size()) {
            node->SetGrade(GradeOf(grades[i], node->GetUpgradableObject()->levelCost));
        } else {
            node->GradeInit();
        }
    }
}

// The saved counts are in food order, and their position is the slot passed on. An inactive kiosk
// or take-out table receives nothing.
void StageRestorer::RestoreStageWideStock(const Record& record) {
    const StageObjectLists& objects = _game.Objects();
    if (objects.kiosk && objects.kiosk->gameObject->ActiveInHierarchy()) {
        for (int food = 0; const int count : record.kioskItemCount) objects.kiosk->SetItemCount(food++, ItemsOf(count));
    }
    if (const Ref<TakeOutTable>& table = objects.takeOutTable; table && table->gameObject->ActiveInHierarchy()) {
        for (int food = 0; const int count : record.takeOutTableIngredientCount) {
            table->SetIngredientCount(food++, ItemsOf(count));
        }
        table->SetItemCount(ItemsOf(record.takeOutTableItemCount));
    }
}

void StageRestorer::RestoreCarriedItems(const Record& record) {
    Player& player = *_game.curPlayer;
    // On a second run the player still holds the stack.
    if (player.ItemCount() > 0) return;

    // The tally is rebuilt from nothing. Different saved kinds may convert to the same food, so
    // the counts are added: 3 of a Type1 food and 4 of a Type2 food become 7 of the food now sold.
    OrderedMap<ItemType, int>& counts = _game.Objects().itemCount;
    counts.Clear();
    for (const auto& [saved, count] : record.playerItemCount) {
        if (const ItemType kind = CarriedAs(saved, _game); kind != ItemType::Total) counts[kind] += ItemsOf(count);
    }
    // Items are created in saved order, which keeps the order of the stack. The limit is tested
    // against what the player already holds, so creation stops at 500.
    for (const ItemType saved : record.playerItems) {
        const ItemType kind = CarriedAs(saved, _game);
        if (kind != ItemType::Total && player.ItemCount() < MAX_RESTORED_ITEMS) player.CreateItem(kind);
    }
    player.InitItemToParent();
}

void StageRestorer::RestoreCrew() {
    const Stage& stage = *_game.curStage;
    for (size_t i = 0; i < std::min(stage.cleaner.size(), CLEANER_COUNT); ++i) {
        if (stage.cleaner[i]) stage.cleaner[i]->thisAgent->speed = _game.Levels().GetCleanerMoveSpeed();
    }

    // Each zone's hired count says how many of its workers appear, counted from the front of the
    // list.
    if (_game.Switches().UsesHiredWorkers()) {
        for (int zone = 0; zone < ZONE_COUNT; ++zone) {
            PutOnDuty(stage.zoneWorkers[zone].workers, _game.Levels().zoneWorkerCount[zone]);
        }
    }
    // The bonus workers need an active HR office. Each source adds at most one: the skin bonus for
    // any value above 0, the decoration bonus only when it is exactly 1.
    if (const auto office = stage.GetHrOpenArea(); office && office->Facility()->ActiveInHierarchy()) {
        if (Skins().Bonus(ESkinAbilityType::StaffMore) > 0) PutOnDuty(stage.skinWorkers, 1);
        const Ref<DecorationManager> decorations = Singletons::decorationManager();
        if (decorations && decorations->ApplyDecorationStats(EDecorationAbilityType::StaffMore) == 1) {
            PutOnDuty(stage.decorationWorkers, 1);
        }
    }

    // Staff updates are for main stages alone. Both tests read the same switch, which selects the
    // staff system to refresh.
    if (_game.IsEventStage()) return;
    if (_game.Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF) StaffManager::StaffUpdate(true);
    if (_game.Switches().abStaffRoom == RemoteSwitches::STAFF_ROOM) StaffRoomManager::StaffUpdate(true);
}
