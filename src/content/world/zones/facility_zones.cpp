/*
 * Pairs stations, tables and amenities with the pads that sell them. Apart from AddCreateArea,
 * which hangs its zone on a station that already exists, the builders make a zone object, build
 * the facility below it, store it in the zone's component and end by offering it on a pad.
 * AddPricedZone covers the facilities that have levels, reading the data key and the cost of each
 * level from one tuning row. The pads' icons are mostly drawn from the facility's own model in the
 * stage's style.
 */
#include "content/kit/sprites.h"
#include "content/models/facilities/kitchen.h"
#include "content/models/facilities/rooms.h"
#include "content/models/facilities/service.h"
#include "content/world/stations.h"
#include "content/world/tuning.h"
#include "content/world/zones/zone_kit.h"
#include "world/customers/amenities/goods_table.h"
#include "world/customers/dining/table.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/zones/create_area.h"
#include "world/zones/goods_table_create_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/parking_area.h"
#include "world/zones/rest_room_area.h"
#include "world/zones/self_drink_area.h"
#include "world/zones/table_area.h"
#include "world/zones/take_out_table_area.h"

namespace {

// Half a unit towards the side from which the facility is worked: machines and packaging tables
// from +z, counters and the drive-through from -z.
constexpr Vec3 AT_FRONT{0, 0, 0.5f}, AT_BACK{0, 0, -0.5f};

// The zone is named for the row that prices it. Amenities have rows in the first zone only.
template <class T>
Ref<T> AddPricedZone(const Ref<Transform>& parent, const ZoneSpec& spec, const std::string& row,
                     Zone rows = Zone::Zone_1) {
    // `rows` defaults to the first zone whatever `spec.zone` says. Only tables pass their own
    // zone, so an amenity placed in the second zone still takes its key and costs from the first.
    // Row "Table_2" gives an object called "Table_2Area".
    const Tuning tuning(spec.stageId, rows);
    const Ref<T> area = AddZone<T>(parent, row + "Area");
    area->upgradableObjectDataKey = tuning.Key(row);
    area->levelCost = tuning.LevelCost(row);
    return area;
}

// Chooses the picture and the side by the node's type. A type without a case of its own falls
// through to the drive-through's pad, so a new kind of station needs its case here.
PadSpec StationPad(const Ref<Node>& node, int stageId) {
    switch (node->NodeType()) {
        case ENodeType::Machine: {
            // The food is read from the finished machine, so the node must have its
            // `coffeeMachine` and ingredient before AddCreateArea is called. The icon's name
            // carries the food, which keeps the icons of different machines apart.
            const ItemType food = node.As<CoffeeMachineNode>()->coffeeMachine->ingredientType;
            const auto machine = [food](Style style) { return MachineModel(style, food); };
            return {.icon = FacilityIcon("Machine" + EnumName(food), stageId, machine), .position = AT_FRONT};
        }
        case ENodeType::PackageTable:
            return {.icon = FacilityIcon("PackageTable", stageId, PackagingTableModel), .position = AT_FRONT};
        case ENodeType::Counter: return {.icon = FacilityIcon("Counter", stageId, CounterModel), .position = AT_BACK};
        default: return {.icon = FacilityIcon("DriveThru", stageId, DriveThruModel), .position = AT_BACK};
    }
}

}  // namespace

// The zone becomes a child of the station, the reverse of the other builders, and the two refer to
// each other. Switching the station's object off therefore hides its pad too.
Ref<CreateArea> AddCreateArea(const Ref<Node>& node, const ZoneSpec& spec) {
    const auto area = AddZone<CreateArea>(node->transform, "CreateArea");
    area->node = node;
    node->createArea = area;
    OfferOnPad(area, spec, StationPad(node, spec.stageId));
    return area;
}

Ref<TableArea> BuildTableArea(const Ref<Transform>& parent, const ZoneSpec& spec, int number, const TableSpec& table) {
    const auto area = AddPricedZone<TableArea>(parent, spec, "Table_" + std::to_string(number), spec.zone);
    area->table = BuildTable(area->transform, table);
    // Table and zone refer to each other, and the table also gets the zone's data key as text, so
    // the key has to be set before this point. AddPricedZone has done that.
    area->table->tablearea = area;
    area->table->areaUpgradableObjectDataKey = area->upgradableObjectDataKey.Text();
    // From the side, so that the table does not hide behind a chair, and stretched to fill a square icon.
    const auto set = [table](Style style) {
        return DiningSetModel(style, 2, table.seating).Yaw(90).Scaled(0.8f, 1.25f, 1.1f).Pitch(10);
    };
    // The digit here is the seating's enum value and not `number`: tables 1 and 4 with the same
    // seating share an icon name, while their price rows are "Table_1" and "Table_4".
    const std::string name = "Table" + std::to_string(static_cast<int>(table.seating));
    OfferOnPad(area, spec, {.icon = FacilityIcon(name, spec.stageId, set)});
    return area;
}

Ref<RestRoomArea> BuildRestRoomArea(const Ref<Transform>& parent, const ZoneSpec& spec) {
    const auto area = AddPricedZone<RestRoomArea>(parent, spec, "RestRoom");
    area->restroom = BuildRestRoom(area->transform, spec.stageId);
    // The toilet looks the same in every style, so the icon is asked for with stage 0 and one name
    // serves all stages.
    const auto toilet = [](Style) { return ToiletModel(); };
    OfferOnPad(area, spec, {.icon = FacilityIcon("RestRoom", 0, toilet), .position = {0, 0, 2.2f}});
    return area;
}

Ref<SelfDrinkArea> BuildDrinkBarArea(const Ref<Transform>& parent, const ZoneSpec& spec) {
    const auto area = AddPricedZone<SelfDrinkArea>(parent, spec, "SelfDrink");
    area->selfDrink = BuildDrinkBar(area->transform, spec.stageId);
    OfferOnPad(area, spec, {.icon = FacilityIcon("SelfDrink", spec.stageId, DrinkBarModel), .position = AT_FRONT});
    return area;
}

Ref<GoodsTableCreateArea> BuildGoodsTableArea(const Ref<Transform>& parent, const ZoneSpec& spec, StageGoods goods) {
    const auto area = AddZone<GoodsTableCreateArea>(parent, "GoodsTableArea");
    // A goods table has a single price for building it and no levels, so it goes through AddZone
    // and sets `createCost` instead of a key and level costs.
    area->createCost = Tuning(spec.stageId).BuildCost("GoodsTable");
    area->createGoodsTable = BuildGoodsTable(area->transform, spec.stageId, goods);
    const auto stand = [goods](Style style) { return GoodsTableModel(style, ToInt(goods.goodsType)); };
    OfferOnPad(area, spec,
               {.icon = FacilityIcon(EnumName(goods.goodsType), spec.stageId, stand), .position = AT_FRONT});
    return area;
}

Ref<ParkingArea> BuildParkingArea(const Ref<Transform>& parent, const ZoneSpec& spec, const ParkingSpec& parking) {
    const auto area = AddPricedZone<ParkingArea>(parent, spec, "Parking");
    area->parking = BuildParking(area->transform, parking);
    OfferOnPad(area, spec, {.icon = NamedSprite("Icon/Parking"), .position = {0, 0, -2.9f}});
    return area;
}

Ref<KioskArea> BuildKioskArea(const Ref<Transform>& parent, const ZoneSpec& spec) {
    const auto area = AddPricedZone<KioskArea>(parent, spec, "Kiosk");
    // The kiosk itself is told its real zone, although its prices come from the first zone's rows.
    // The take-out table below does the same.
    area->kiosk = BuildKiosk(area->transform, {spec.stageId, spec.zone, spec.viewYaw});
    OfferOnPad(area, spec, {.icon = FacilityIcon("Kiosk", spec.stageId, KioskModel), .position = AT_BACK});
    return area;
}

Ref<TakeOutTableArea> BuildTakeOutTableArea(const Ref<Transform>& parent, const ZoneSpec& spec) {
    const auto area = AddPricedZone<TakeOutTableArea>(parent, spec, "TakeOutTable");
    area->takeOutTable = BuildTakeOutTable(area->transform, {spec.stageId, spec.zone, spec.viewYaw});
    OfferOnPad(area, spec,
               {.icon = FacilityIcon("TakeOutTable", spec.stageId, TakeOutTableModel), .position = AT_BACK});
    return area;
}
