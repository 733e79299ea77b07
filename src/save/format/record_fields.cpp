/*
 * Describes the saved fields of a record as constant rows: the key in the save document, the
 * suffix of the older preference key, and pointers to the members that hold the value. A Single
 * row has one value for the whole stage; a Zoned row has one for each zone and may also point to
 * the older stage-wide member. Code that writes, reads or deletes saved data works from these
 * rows, so it needs no code of its own for a field. The order of the rows is the order of the keys
 * in a written entry, after "stageId" and "playTime", which WriteEntry adds itself.
 */
#include "save/format/record_fields.h"

namespace SaveFormat {
namespace {

using Ints = Record::Ints;
using TypeLists = Record::TypeLists;
using MachineGrades = Record::MachineGrades;
using MachineTypes = Record::MachineTypes;
using ItemCounts = Record::ItemCounts;
using CostList = Record::CostList;

// For the purchased types. When such a member is null, reading stops with every zone at its empty
// value, where other zoned rows decode an empty text for each zone. The quirk affects reading
// alone: WriteEntry still puts these keys into each entry, and EntryKeys counts them among the
// required ones. An entry without them therefore passes IsSoundEntry as long as it has no unknown
// key either. Their rows also have an empty suffix, which makes PreferencesLoad and
// PreferencesDelete pass over them, and no older member to point to.
constexpr Quirks OPTIONAL{.isOptional = true};

// The first two texts are how stored data is found, so changing a key makes existing entries read
// as empty there, and changing a suffix leaves the old preference unread; "zoneCounterFoodCount"
// with "_counterItemCount" shows that they need not match. Rows that share a key must stand
// together, with elements 0, 1, 2 in order: writing follows the row order, reading the element
// number. A row put between elements 0 and 1 would end the first array early and write the key a
// second time. An empty playerItemCount is written as "Money_0", not as an empty text.
constexpr Field FIELDS[] = {
    Single<float>{"stageProgress", "_stageProgress", &Record::stageProgress},
    Single<int>{"stageStarLevel", "_stageStarLevel", &Record::stageStarLevel},
    Single<int>{"stageStarExp", "_stageStarExp", &Record::stageStarExp},
    Single<int>{"stagePrestigeStarLevel", "_stagePrestigeStarLevel", &Record::stagePrestigeStarLevel},
    Single<Ints>{"stageFlowIndex", "_stageFlowIndex", &Record::stageFlowIndex},
    Zoned<int>{"zoneProgressIndex", "_progressIndex", &Record::zoneProgressIndex, &Record::progressIndex, {.foldsOnWrite = false}},
    Single<int>{"guideProgressIndex", "_guideProgressIndex", &Record::guideProgressIndex},
    Single<bool>{"isRewardNewStage", "_isRewardNewStage", &Record::isRewardNewStage},
    Zoned<Ints>{"zoneMoneyAreaMoneyCount", "_moneyAreaMoneyCount", &Record::zoneMoneyAreaMoneyCount, &Record::moneyAreaMoneyCount},
    Zoned<Ints>{"zoneMachinesIngredientCount", "_coffeeMachinesIngredientCount", &Record::zoneCoffeeMachinesIngredientCount, &Record::coffeeMachinesIngredientCount},
    Zoned<Ints>{"zonePackageTableIngredientCount", "_packageTableIngredientCount", &Record::zonePackageTableIngredientCount1, &Record::packageTableIngredientCount1, {.element = 0}},
    Zoned<Ints>{"zonePackageTableIngredientCount", "_packageTableIngredientCount2", &Record::zonePackageTableIngredientCount2, &Record::packageTableIngredientCount2, {.element = 1}},
    Zoned<Ints>{"zonePackageTableIngredientCount", "_packageTableIngredientCount3", &Record::zonePackageTableIngredientCount3, &Record::packageTableIngredientCount3, {.element = 2}},
    Zoned<Ints>{"zonePackageTableItemCount", "_packageTableItemCount", &Record::zonePackageTableItemCount, &Record::packageTableItemCount},
    Zoned<Ints>{"zoneCounterFoodCount", "_counterItemCount", &Record::zoneCounterFoodCount1, &Record::counterFoodCount1, {.element = 0}},
    Zoned<Ints>{"zoneCounterFoodCount", "_counterItemCount2", &Record::zoneCounterFoodCount2, &Record::counterFoodCount2, {.element = 1}},
    Zoned<Ints>{"zoneCounterFoodCount", "_counterItemCount3", &Record::zoneCounterFoodCount3, &Record::counterFoodCount3, {.element = 2}},
    Zoned<Ints>{"zoneDriveCounterItemCount", "_driveCounterItemCount", &Record::zoneDriveCounterItemCount, &Record::driveCounterItemCount},
    Zoned<Ints>{"zoneTableGrade", "_tableGrade", &Record::zoneTableGrade},
    Zoned<TypeLists>{"zoneTableType", "_tableType", &Record::zoneTableType},
    Zoned<TypeLists>{"zoneTablePurchasedType", "", &Record::zoneTablePurchasedType, nullptr, OPTIONAL},
    Zoned<std::vector<GarbageType>>{"zoneTableGarbage", "_tableGarbage", &Record::zoneTableGarbage, &Record::tableGarbage},
    Zoned<Ints>{"zoneTableGarbageCount", "_tableGarbageCount", &Record::zoneTableGarbageCount, &Record::tableGarbageCount},
    Single<Ints>{"kioskItemCount", "_kioskItemCount", &Record::kioskItemCount},
    Single<Ints>{"takeOutTableIngredientCount", "_takeOutTableIngredientCount", &Record::takeOutTableIngredientCount},
    Single<int>{"takeOutTableItemCount", "_takeOutTableItemCount", &Record::takeOutTableItemCount},
    Zoned<Ints>{"zoneNodeGrade", "_nodeGrade", &Record::zoneNodeGrade, &Record::nodeGrade},
    Zoned<Ints>{"zoneCounterGrade", "_counterGrade", &Record::zoneCounterGrade, &Record::counterGrade},
    Zoned<TypeLists>{"zoneCounterType", "_counterType", &Record::zoneCounterType},
    Zoned<TypeLists>{"zoneCounterPurchasedType", "", &Record::zoneCounterPurchasedType, nullptr, OPTIONAL},
    Zoned<MachineGrades>{"zoneMachineGrade", "_machineGrade", &Record::zoneMachineGrade, &Record::machineGrade},
    Zoned<MachineTypes>{"zoneMachineType", "_machineType", &Record::zoneMachineType},
    Zoned<MachineTypes>{"zoneMachinePurchasedType", "", &Record::zoneMachinePurchasedType, nullptr, OPTIONAL},
    Zoned<Ints>{"zonePackageTableGrade", "_packageTableGrade", &Record::zonePackageTableGrade, &Record::packageTableGrade},
    Zoned<TypeLists>{"zonePackageTableType", "_packageTableType", &Record::zonePackageTableType},
    Zoned<TypeLists>{"zonePackageTablePurchasedType", "", &Record::zonePackageTablePurchasedType, nullptr, OPTIONAL},
    Zoned<Ints>{"zoneDriveCounterGrade", "_driveCounterGrade", &Record::zoneDriveCounterGrade, &Record::driveCounterGrade},
    Zoned<TypeLists>{"zoneDriveCounterType", "_driveCounterType", &Record::zoneDriveCounterType},
    Zoned<TypeLists>{"zoneDriveCounterPurchasedType", "", &Record::zoneDriveCounterPurchasedType, nullptr, OPTIONAL},
    Zoned<CostList>{"zoneCreateAreaCostCount", "_createAreaCostCount", &Record::zoneCreateAreaCostCount, &Record::createAreaCostCount},
    Zoned<CostList>{"zoneUpgradeAreaCostCount", "_upgradeAreaCostCount", &Record::zoneUpgradeAreaCostCount, &Record::upgradeAreaCostCount},
    Zoned<CostList>{"zoneTableAreaCostCount", "_tableAreaCostCount", &Record::zoneTableAreaCostCount, &Record::tableAreaCostCount},
    Zoned<CostList>{"zoneTableUpgradeAreaCostCount", "_tableUpgradeAreaCostCount", &Record::zoneTableUpgradeAreaCostCount},
    Zoned<CostList>{"zoneDoorAreaCostCount", "_doorAreaCostCount", &Record::zoneDoorAreaCostCount, &Record::doorAreaCostCount},
    Zoned<CostList>{"zoneHRUpgradeOpenAreaCostCount", "_hrUpgradeOpenAreaCostCount", &Record::zoneHRUpgradeOpenAreaCostCount, &Record::hrUpgradeOpenAreaCostCount},
    Single<CostList>{"playerUpgradeOpenAreaCostCount", "_playerUpgradeOpenAreaCostCount", &Record::playerUpgradeOpenAreaCostCount},
    Zoned<CostList>{"zoneGoodsTableAreaCostCount", "_goodsTableAreaCostCount", &Record::zoneGoodsTableAreaCostCount, &Record::goodsTableAreaCostCount},
    Single<CostList>{"restRoomAreaCostCount", "_restRoomAreaCostCount", &Record::restRoomAreaCostCount},
    Single<CostList>{"selfDrinkAreaCostCount", "_selfDrinkAreaCostCount", &Record::selfDrinkAreaCostCount},
    Single<CostList>{"districtAreaCostCount", "_districtAreaCostCount", &Record::districtAreaCostCount},
    Single<ItemCounts>{"parkingAreaCostCount", "_parkingAreaCostCount", &Record::parkingAreaCostCount},
    Single<ItemCounts>{"kioskAreaCostCount", "_kioskAreaCostCount", &Record::kioskAreaCostCount},
    Single<ItemCounts>{"takeOutTableAreaCostCount", "_takeOutTableAreaCostCount", &Record::takeOutTableAreaCostCount},
    Single<ItemCounts>{"skinRoomAreaCostCount", "_skinRoomAreaCostCount", &Record::skinRoomAreaCostCount},
    Single<OrderedMap<Zone, bool>>{"stageZone", "_stageZone", &Record::stageZone},
    Single<std::string>{"playerLastPosition", "_playerLastPosition", &Record::playerLastPosition},
    Single<std::string>{"playerLastAngle", "_playerLastAngle", &Record::playerLastAngle},
    Single<std::string>{"playerLastZone", "_playerLastZone", &Record::playerLastZone},
    Single<int>{"playerMaxCountLevel", "_playerMaxCountLevel", &Record::playerMaxCountLevel},
    Single<int>{"playerMoveSpeedLevel", "_playerMoveSpeedLevel", &Record::playerMoveSpeedLevel},
    Single<int>{"playerPriceUpLevel", "_playerPriceUpLevel", &Record::playerPriceUpLevel},
    Single<ItemCounts>{"playerItemCount", "_playerItemCount", &Record::playerItemCount, {.separator = ';', .whenEmpty = "Money_0"}},
    Single<std::vector<ItemType>>{"playerItems", "_playerItems", &Record::playerItems},
    Zoned<int>{"zoneWorkerCount", "_workerCount", &Record::zoneWorkerCount, &Record::workerCount},
    Zoned<int>{"zoneWorkerMaxCountLevel", "_workerMaxCountLevel", &Record::zoneWorkerMaxCountLevel, &Record::workerMaxCountLevel},
    Zoned<int>{"zoneWorkerMoveSpeedLevel", "_workerMoveSpeedLevel", &Record::zoneWorkerMoveSpeedLevel, &Record::workerMoveSpeedLevel},
    Zoned<std::vector<std::string>>{"zoneWorkerLastPosition", "_workerLastPosition", &Record::zoneWorkerLastPosition, &Record::workerLastPosition},
    Single<int>{"offlineRewardPlusADCount", "_offlineRewardPlusADCount", &Record::offlineRewardPlusADCount},
    Zoned<int>{"zoneActiveTableCount", "_activeTableCount", &Record::zoneActiveTableCount, &Record::activeTableCount},
    Single<ItemCounts>{"sellFoodCount", "_sellFoodCount", &Record::sellFoodCount, {.separator = ';'}},
    Single<int>{"sellPackageCount", "_sellPackageCount", &Record::sellPackageCount},
};

}  // namespace

// The span views a constant array that lasts for the whole run, so callers may keep views of its
// rows and keys, as EntryKeys does in its static list. The array is filled in at compile time, so
// static initialisers elsewhere may call this too. The rows hold pointers to members, not to any
// record, and so one table serves all records: each use joins a row to a record with `.*`. A
// caller that goes by index must allow for rows that share a key, as WriteEntry does by advancing
// by the number that Write returns.
std::span<const Field> Fields() { return FIELDS; }

}  // namespace SaveFormat
