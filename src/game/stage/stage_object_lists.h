#pragma once

#include <algorithm>
#include <array>

#include "framework/collections/ordered_map.h"
#include "game/game_manager.h"
#include "game/stage/stage_records.h"

class Counter;
class CreateArea;
class DistrictArea;
class DriveCarCounter;
class GoodsTable;
class Kiosk;
class KioskArea;
class PackageTable;
class Parking;
class ParkingArea;
class PlayerUpgradeAreaOpenArea;
class RestRoom;
class RestRoomArea;
class SelfDrink;
class SelfDrinkArea;
class SkinRoomArea;
class Table;
class TableUpgradeArea;
class TakeOutTable;
class TakeOutTableArea;
class UpgradeArea;

// One list for each of the two zones.
template <class T>
using ZoneLists = std::array<std::vector<Ref<T>>, 2>;

// The zone that lists the object; the first when neither does.
template <class T>
int ZoneOf(const ZoneLists<T>& lists, const Object* object) {
    return std::ranges::any_of(lists[1], [&](const Ref<T>& entry) { return entry == object; }) ? 1 : 0;
}

// The current stage's objects by kind, built or not. They run parallel to the lists of the stage's save record.
class StageObjectLists : public GameArea {
public:
    using GameArea::GameArea;

    ZoneLists<MoneyArea> zoneMoneyAreas;
    ZoneLists<Node> zoneNodes;
    ZoneLists<CreateArea> zoneCreateAreas;
    ZoneLists<UpgradeArea> zoneUpgradeAreas;
    ZoneLists<CoffeeMachine> zoneCoffeeMachines;
    ZoneLists<PackageTable> zonePackageTables;
    ZoneLists<Counter> zoneCounters;
    ZoneLists<DriveCarCounter> zoneDriveCarCounters;
    ZoneLists<TableArea> zoneTableAreas;
    ZoneLists<TableUpgradeArea> zoneTableUpgradeAreas;
    ZoneLists<Table> zoneTables;
    ZoneLists<DoorCreateArea> zoneDoorCreateAreas;
    ZoneLists<TrashBox> zoneTrashBox;
    ZoneLists<HRUpgradeAreaOpenArea> zoneHRUpgradeAreaOpenAreas;
    ZoneLists<GoodsTableCreateArea> zoneGoodsTableCreateAreas;
    ZoneLists<GoodsTable> zoneGoodsTables;
    ZoneLists<ExpandStageArea> zoneExpandStageArea;

    std::vector<Ref<PlayerUpgradeAreaOpenArea>> playerUpgradeAreaOpenAreas;
    std::vector<Ref<RestRoomArea>> restRoomArea;
    std::vector<Ref<RestRoom>> restRoom;
    std::vector<Ref<SelfDrinkArea>> selfDrinkArea;
    std::vector<Ref<SelfDrink>> selfDrink;
    // Normal ones first, then special ones.
    std::vector<Ref<DistrictArea>> districtArea;
    Ref<ParkingArea> parkingArea;
    Ref<Parking> parking;
    Ref<KioskArea> kioskArea;
    Ref<Kiosk> kiosk;
    Ref<TakeOutTableArea> takeOutTableArea;
    Ref<TakeOutTable> takeOutTable;
    Ref<SkinRoomArea> skinRoomArea;

    std::array<int, 2> zoneActiveTableCount{};
    int totalActiveTableCount = 0, activeTableCount = 0, expandStageActiveTableCount = 0;
    std::array<Ref<Table>, 2> selectedTable;
    // What the player carries, as of the last ItemCountInit; money is not counted.
    OrderedMap<ItemType, int> itemCount;

    void Fill(Stage& stage);
    void ItemCountInit();
    // Whether the machines make more than one food between them.
    bool IsMultiFoodStage() const;
    bool IsSingleFoodCarry() const { return !IsMultiFoodStage(); }
    bool GetCreatedHROffice(int stageId) const;

    // Sets each facility's count of upgrades that completed steps have offered and its saved grade has not used.
    void RebuildFlowUpgradeCounts(const Stage& stage, const InstanceSaveData& instanceData);
    int GetSavedNodeGrade(const InstanceSaveData& instanceData, int zoneIndex, const Ref<Node>& node) const;
    int GetSavedTableGrade(const InstanceSaveData& instanceData, int zoneIndex, const Ref<Table>& table) const;

private:
    void FillZone(int zone, const StageObjects& objects);
    void AddNode(int zone, const Ref<Node>& node);
    void FillStageWide(Stage& stage);
    static Ref<MoneyArea> PileOf(MoneyBoostArea& area);
    void AddStageWidePile(const Ref<MoneyArea>& pile);
};
