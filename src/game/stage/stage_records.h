// The plain records in which a Stage keeps its content.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/collections/serializable_dictionary.h"
#include "statics/vocabulary/food_type.h"
#include "statics/vocabulary/item_type.h"

class BoostArea;
class BrightDataArea;
class CoffeeMachine;
class DoorCreateArea;
class ExpandStageArea;
class FloorLock;
class GameObject;
class GoodsTableCreateArea;
class HRUpgradeAreaOpenArea;
class IChangeableAppearance;
class MoneyArea;
class MoneyBoostArea;
class Node;
class TableArea;
class TrashBox;
class Worker;
class WorkerData;
class WorkerUpgradeData;

// What one zone holds. The order of each list is part of the save format.
struct StageObjects {
    std::vector<Ref<MoneyArea>> moneyAreas;
    std::vector<Ref<Node>> nodes;
    std::vector<Ref<TableArea>> tableAreas;
    std::vector<Ref<DoorCreateArea>> doorCreateAreas;
    std::vector<Ref<TrashBox>> trashBoxs;
    std::vector<Ref<HRUpgradeAreaOpenArea>> hrUpgradeAreaOpenAreas;
    std::vector<Ref<GoodsTableCreateArea>> goodsTableCreateAreas;
    std::vector<Ref<ExpandStageArea>> expandStageAreas;
};

struct StageMachines {
    std::vector<Ref<CoffeeMachine>> machineList;
    std::vector<Ref<IChangeableAppearance>> changeableAppearance;
};

// What one zone sells in each of its food slots.
struct ZoneFoodType {
    SerializableDictionary<EFoodType, ItemType> foodTypes;
    ItemType packageType = ItemType::Total;
};

// What a customer orders, or an amenity charges.
struct StageItem {
    ItemType itemType = ItemType::Money;
    int itemPrice = 0, minCount = 1, maxCount = 2;
};

struct WorkerDatas {
    std::shared_ptr<WorkerUpgradeData> workerUpgradeData;
    std::shared_ptr<WorkerData> workerData;
};

// The bodies of the workers that one zone can hire.
struct StageWorker {
    std::vector<Ref<Worker>> workers;
};

// One step of a flow. It completes once the stage has its star level and all its check objects are active.
struct Progress {
    int starLevel = 0;
    std::vector<Ref<GameObject>> checkObjects;
    // Shown, hidden and opened on completion. The camera visits the first created object unless noFocus is set.
    std::vector<Ref<GameObject>> createObjects, disableObjects, upgradeAreaObjects, districtAreaObjects;
    Ref<FloorLock> floorLock;
    bool noFocus = false;
    std::vector<Callback<>> progressEvent;
};

// A chain of steps. The flows of a stage advance independently.
struct StageFlow {
    std::vector<Progress> progresses;
};

// The older form: one chain for each zone, read only to convert old saves.
using StageProgress = StageFlow;

// The ad objects of one part of the floor.
template <class AreaType>
struct AdAreaGroup {
    std::vector<Ref<AreaType>> areas;
};
using BoostAreas = AdAreaGroup<BoostArea>;
using MoneyBoostAreas = AdAreaGroup<MoneyBoostArea>;
using BrightDataAreas = AdAreaGroup<BrightDataArea>;
