#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/garbage_type.h"
#include "statics/vocabulary/item_type.h"
#include "statics/vocabulary/zone.h"

// Everything about one stage that survives a restart. Entry i of a list belongs to the i-th object of its kind in
// StageObjectLists, so a record means something only for the layout that produced it. save/format/record_fields.h
// says how each field is stored.
class InstanceSaveData {
public:
    template <class T>
    using PerZone = std::array<T, ZONE_COUNT>;
    using Ints = std::vector<int>;
    // For each facility, its type at each grade, or the types bought for it.
    using TypeLists = std::vector<Ints>;
    // By machine number.
    using MachineGrades = OrderedMap<int, int>;
    using MachineTypes = OrderedMap<int, Ints>;
    using ItemCounts = OrderedMap<ItemType, int>;
    // For each zone on the floor, what remains to be paid.
    using CostList = std::vector<ItemCounts>;

    int stageId = 0;

    // In percent.
    float stageProgress = 0;
    int stageStarLevel = 0, stageStarExp = 0, stagePrestigeStarLevel = 0;
    // For each flow, how many of its steps are done.
    Ints stageFlowIndex;
    int guideProgressIndex = 0;
    // A star level of this stage has unlocked the next one, or cleared the event.
    bool isRewardNewStage = false;
    // The base of offline income.
    DateTime lastConnectTime;
    int offlineRewardPlusADCount = 0;
    // By the start zone of each expansion pad, whether it has been expanded.
    OrderedMap<Zone, bool> stageZone;

    // What lies in the facilities. The second and third foods exist only on event stages.
    PerZone<Ints> zoneMoneyAreaMoneyCount, zoneCoffeeMachinesIngredientCount;
    PerZone<Ints> zonePackageTableIngredientCount1, zonePackageTableIngredientCount2, zonePackageTableIngredientCount3;
    PerZone<Ints> zonePackageTableItemCount, zoneDriveCounterItemCount;
    PerZone<Ints> zoneCounterFoodCount1, zoneCounterFoodCount2, zoneCounterFoodCount3;
    PerZone<std::vector<GarbageType>> zoneTableGarbage;
    PerZone<Ints> zoneTableGarbageCount;
    Ints kioskItemCount, takeOutTableIngredientCount;
    int takeOutTableItemCount = 0;

    // Grades and types. zoneNodeGrade has the grades of all four kinds of station again, in node order.
    PerZone<Ints> zoneNodeGrade, zoneCounterGrade, zonePackageTableGrade, zoneDriveCounterGrade, zoneTableGrade;
    PerZone<TypeLists> zoneCounterType, zonePackageTableType, zoneDriveCounterType, zoneTableType;
    PerZone<TypeLists> zoneCounterPurchasedType, zonePackageTablePurchasedType, zoneDriveCounterPurchasedType,
        zoneTablePurchasedType;
    PerZone<MachineGrades> zoneMachineGrade;
    PerZone<MachineTypes> zoneMachineType, zoneMachinePurchasedType;
    PerZone<int> zoneActiveTableCount{};

    PerZone<CostList> zoneCreateAreaCostCount, zoneUpgradeAreaCostCount, zoneTableAreaCostCount,
        zoneTableUpgradeAreaCostCount, zoneDoorAreaCostCount, zoneHRUpgradeOpenAreaCostCount,
        zoneGoodsTableAreaCostCount;
    CostList playerUpgradeOpenAreaCostCount, restRoomAreaCostCount, selfDrinkAreaCostCount, districtAreaCostCount;
    ItemCounts parkingAreaCostCount, kioskAreaCostCount, takeOutTableAreaCostCount, skinRoomAreaCostCount;

    // Positions and Euler angles are "x,y,z", or empty.
    std::string playerLastPosition, playerLastAngle, playerLastZone = "Zone_1";
    int playerMaxCountLevel = 0, playerMoveSpeedLevel = 0, playerPriceUpLevel = 0;
    ItemCounts playerItemCount;
    // The carried stack, in order.
    std::vector<ItemType> playerItems;

    PerZone<int> zoneWorkerCount{}, zoneWorkerMaxCountLevel{}, zoneWorkerMoveSpeedLevel{};
    PerZone<std::vector<std::string>> zoneWorkerLastPosition;

    ItemCounts sellFoodCount;
    int sellPackageCount = 0;

    // From before there were flows: completed steps by zone.
    PerZone<int> zoneProgressIndex{};
    int progressIndex = 0, expandStageProgressIndex = 0;

    // From before there were zones. Only the older keys fill these, and they are folded into the first zone.
    Ints moneyAreaMoneyCount, coffeeMachinesIngredientCount;
    Ints packageTableIngredientCount1, packageTableIngredientCount2, packageTableIngredientCount3;
    Ints packageTableItemCount, driveCounterItemCount;
    Ints counterFoodCount1, counterFoodCount2, counterFoodCount3;
    std::vector<GarbageType> tableGarbage;
    Ints tableGarbageCount;
    Ints nodeGrade, counterGrade, packageTableGrade, driveCounterGrade;
    MachineGrades machineGrade;
    CostList createAreaCostCount, upgradeAreaCostCount, tableAreaCostCount, doorAreaCostCount,
        hrUpgradeOpenAreaCostCount, goodsTableAreaCostCount;
    int workerCount = 0, workerMaxCountLevel = 0, workerMoveSpeedLevel = 0, activeTableCount = 0;
    std::vector<std::string> workerLastPosition;

    // The lists of the first, second and third food.
    using FoodLists = std::array<PerZone<Ints> InstanceSaveData::*, 3>;
    static constexpr FoodLists PACKAGE_TABLE_FOODS{&InstanceSaveData::zonePackageTableIngredientCount1,
                                                   &InstanceSaveData::zonePackageTableIngredientCount2,
                                                   &InstanceSaveData::zonePackageTableIngredientCount3};
    static constexpr FoodLists COUNTER_FOODS{&InstanceSaveData::zoneCounterFoodCount1,
                                             &InstanceSaveData::zoneCounterFoodCount2,
                                             &InstanceSaveData::zoneCounterFoodCount3};
    static int SavedFoodCount(bool isEventStage) { return isEventStage ? 3 : 1; }

    // Back to an untouched stage that was seen just now. Changes only memory.
    void Clear();
    // The player starts at the entrance the next time.
    void ForgetPlayerPlace();

    // From the save document, or from the older keys when it lacks this stage. A failure is logged and leaves the
    // record partly filled.
    bool Load();
    // Into the document in memory.
    void WriteToStageData(bool stampConnectTime = true);
    // Into the document, which is then stored.
    void Save(bool stampConnectTime = true);
    // Removes the stage from the document, and its older keys.
    void Delete();

    // The preference that belongs to a stage: StageKey(3, "_stageStarExp") is "Stage_3_stageStarExp".
    static std::string StageKey(int stageId, std::string_view suffix);

    bool operator==(const InstanceSaveData&) const = default;

private:
    void LoadInternal();
    void MigrateWorkersToStaffRoom() const;
};
