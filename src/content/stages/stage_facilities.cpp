/*
 * Builds one facility of a stage file as scene objects, enters it in the stage's lists and reports
 * its parts as a StagePiece. The constructor sets an anchor to the facility's pose, and Build then
 * picks a branch by kind. Areas that are sold pass through Sell and stations with grades through
 * AddNode, which fill in what a flow step can show, while bins, crew and the like report no more
 * than their place. Kinds with a line also have their ready-made paths bent to the routes of the
 * file, so the station must be built before its routes are laid.
 */
#include "content/stages/stage_facilities.h"

#include "content/kit/meshes.h"
#include "content/world/customers.h"
#include "content/world/stations.h"
#include "content/world/tuning.h"
#include "content/world/upgrades.h"
#include "content/world/workers.h"
#include "content/world/zones.h"
#include "game/stage/stage.h"
#include "statics/stage/stage_data.h"
#include "world/customers/dining/table.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/stations/trash_box.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/workers/cleaner.h"
#include "world/zones/door_create_area.h"
#include "world/zones/goods_table_create_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/parking_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/rest_room_area.h"
#include "world/zones/self_drink_area.h"
#include "world/zones/skin_room_area.h"
#include "world/zones/table_area.h"
#include "world/zones/take_out_table_area.h"

namespace {

// Far enough out for the wall not to hide the door's pad.
constexpr float DOOR_PAD_DISTANCE = 2.2f;
// A route that ends this near to its station's line is moved onto it.
constexpr float ROUTE_SNAP = 0.5f;

// The points of a route, from far to near, with the corner at which it turns onto the line through the station.
std::vector<Vec3> Approach(const std::vector<Vec2>& route, Vec3 station, Vec3 line) {
    std::vector<Vec3> points;
    for (const Vec2& point : route) points.push_back(OnGround(point));
    // Projects the last route point onto the line, which needs a route with at least one point and
    // a `line` of length one. With the station at (0, 0, 0), the line along +z and a last point of
    // (3, 0, 5), the corner is (0, 0, 5): the route turns there and runs straight along the line.
    const Vec3 corner = station + line * glm::dot(points.back() - station, line);
    // A last point of (0.3, 0, 5) lies 0.3 from that corner, so the corner takes its place and the
    // route has no tiny sidestep.
    if (glm::distance(corner, points.back()) < ROUTE_SNAP) points.pop_back();
    points.push_back(corner);
    return points;
}

// Lives for a single AddFacility call. It holds references to the stage, the facility and the
// zone's lists, which must stay where they are until Build returns.
class FacilityBuilder {
public:
    FacilityBuilder(Stage& stage, const Ref<Transform>& parent, const StageFile::Facility& facility, int stageId)
        : _stage(stage),
          _facility(facility),
          _objects(stage.stageObjects[ToInt(facility.zone)]),
          _station{stageId, facility.zone, ViewYaw(stageId, facility.yaw)},
          _zone{stageId, facility.zone, facility.Has("ad"), _station.viewYaw},
          _place(AddAnchor(parent, facility.name)),
          _piece{.place = _place} {
        // The pose must be set before Build, because the routes and the parking lot are worked out
        // from the anchor's axes.
        _place->SetPosition(facility.Position());
        _place->SetEulerAngles({0, facility.yaw, 0});
    }

    StagePiece Build() {
        using enum FacilityKind;
        switch (_facility.kind) {
            case Door: _objects.doorCreateAreas.push_back(Sell(BuildDoorArea(_place, _zone, DOOR_PAD_DISTANCE))); break;
            case Table: AddTable(); break;
            case CoffeeMachine: AddNode(BuildMachine(_place, _station, _facility.number)); break;
            case PackageTable: AddNode(BuildPackageTable(_place, _station)); break;
            case Counter: AddCounter(); break;
            case DriveThru: AddDriveThru(); break;
            case Kiosk: AddKiosk(); break;
            case TakeOutTable: AddTakeOutTable(); break;
            case HR: _objects.hrUpgradeAreaOpenAreas.push_back(Sell(BuildHROfficeArea(_place, _zone))); break;
            case PlayerUpgrade:
                _stage.playerUpgradeAreaOpenAreas.push_back(Sell(BuildPlayerOfficeArea(_place, _zone)));
                break;
            case RestRoom: _stage.restRoomArea.push_back(Sell(BuildRestRoomArea(_place, _zone))); break;
            case SelfDrink: _stage.selfDrinkArea.push_back(Sell(BuildDrinkBarArea(_place, _zone))); break;
            case GoodsTable: AddGoodsTable(); break;
            case Parking: AddParking(); break;
            case SkinRoom: _stage.skinRoomArea = Sell(BuildSkinRoomArea(_place, _zone)); break;
            // From here on the kinds are not sold, so `offer` and `grades` stay empty. This
            // matches Facility::IsBought, which keeps flow steps from showing or awaiting them.
            case Trash: _objects.trashBoxs.push_back(BuildTrashBox(_place, _station)); break;
            case Courier: _stage.deliveryCustomerDestination.push_back(_place); break;
            case Workers: AddCrew(_stage, _place, _zone.stageId, _facility.zone); break;
            case Cleaner: AddCleaner(); break;
            case Celebrity: BuildCelebrity(_place, _zone.stageId + _facility.number); break;
        }
        return _piece;
    }

private:
    // Makes the area the thing on offer and its facility the first grade. It hands the area back
    // so that a caller can store it in the same expression.
    template <class Area>
    Ref<Area> Sell(const Ref<Area>& area) {
        _piece.offer = area->gameObject;
        _piece.grades = {area->Facility()};
        return area;
    }

    // For stations with grades. The create area is what gets bought first, and the upgrade pad
    // serves the grades after that.
    void AddNode(const Ref<Node>& node) {
        AddCreateArea(node, _zone);
        _objects.nodes.push_back(node);
        _piece.offer = node->gameObject;
        _piece.grades = node->Station().gradeObjects;
        // The first entry must stand for "built", so the station as a whole replaces its first
        // grade object. Only the piece's list is changed, and `at` throws if there are no grades.
        _piece.grades.at(0) = node->StationTransform()->gameObject;
        AddUpgradePad(node, _zone.stageId, OnGround(_facility.upgradePad));
        // Read only after AddUpgradePad, which is given the node to attach the pad to.
        _piece.upgradePad = node->upgradeArea->gameObject;
    }

    void AddTable() {
        // The first match wins, so a table with both "sofas" and "bar" gets sofas, and one with
        // none of these words gets chairs.
        const Seating seating = _facility.Has("sofas")    ? Seating::Sofas
                                : _facility.Has("bar")    ? Seating::Bar
                                : _facility.Has("ground") ? Seating::Ground
                                                          : Seating::Chairs;
        const TableSpec spec{_zone.stageId, _facility.Has("four") ? 4 : 2, seating, _facility.Has("flip") ? -1 : 1};
        const Ref<TableArea> area = Sell(BuildTableArea(_place, _zone, _facility.number, spec));
        _objects.tableAreas.push_back(area);
        // Starts at 1 because Sell has already entered the first grade. Three grade objects thus
        // give the facility itself, then those at 1 and 2.
        for (size_t grade = 1; grade < area->table->gradeObjects.size(); ++grade)
            _piece.grades.push_back(area->table->gradeObjects[grade].tableObjects);
        AddUpgradePad(area, _zone.stageId, OnGround(_facility.upgradePad));
        _piece.upgradePad = area->tableUpgradeArea->gameObject;
    }

    void AddCleaner() {
        const size_t zone = ToInt(_facility.zone);
        // The list is indexed by zone, and facilities may come in any order. Index 1 on an empty
        // list grows it to two entries and leaves entry 0 at its default.
        if (_stage.cleaner.size() <= zone) _stage.cleaner.resize(zone + 1);
        _stage.cleaner[zone] = BuildCleaner(_place);
    }

    void AddCounter() {
        const Ref<CounterNode> node = BuildCounter(_place, _station);
        AddNode(node);
        LeadGuests(node->counter->customerPath, node->counter->customerOutPoint);
    }

    void AddKiosk() {
        _stage.kioskArea = Sell(BuildKioskArea(_place, _zone));
        Kiosk& kiosk = *_stage.kioskArea->kiosk;
        // The lines share one exit, so each pass sets it to the same point again.
        for (KioskPath& line : kiosk.customerPath) LeadGuests(line.path, kiosk.customerOutPoint);
    }

    void AddTakeOutTable() {
        _stage.takeOutTableArea = Sell(BuildTakeOutTableArea(_place, _zone));
        TakeOutTable& table = *_stage.takeOutTableArea->takeOutTable;
        LeadGuests(table.customerPath, table.customerOutPoint);
    }

    void LeadGuests(QueuePath& path, const Ref<Transform>& outPoint) const {
        // The path's last point is where the line meets the station, and it is read before RouteIn
        // changes the path. The parser guarantees "in" and "out" with at least one point each for
        // these kinds, so `at` and `back` find something.
        RouteIn(path, Approach(_facility.options.at("in"), path.back()->Position(), _place->Forward()));
        outPoint->SetPosition(OnGround(_facility.options.at("out").back()));
    }

    void AddDriveThru() {
        const Ref<DriveCarCounterNode> node = BuildDriveThru(_place, _station);
        AddNode(node);
        DriveCarCounter& window = *node->driveCarCounter;
        // Copied before RouteIn touches the path, since the way out is measured from the same
        // stop.
        const Vec3 stop = window.driveInPath.back()->Position();
        RouteIn(window.driveInPath, Approach(_facility.options.at("in"), stop, _place->Right()));

        const std::vector<Vec2>& out = _facility.options.at("out");
        // Cars pass along the station's right axis instead of its front. Approach wants points
        // from far to near, but "out" is written from near to far, so it is reversed going in and
        // the result is reversed again to lead away from the window.
        std::vector<Vec3> away = Approach({out.rbegin(), out.rend()}, stop, _place->Right());
        std::ranges::reverse(away);
        RouteOut(window.driveOutPath, away);
    }

    void AddParking() {
        // Seen from the lot, only the far ends of the two routes matter. For a lot at (10, 0)
        // facing north, "in" from (2, -6) becomes (-8, -6) and "out" to (20, -6) becomes (10, -6),
        // so 8, 10 and -6 are passed on. The z of "out" is not used.
        const Vec3 from = _place->InverseTransformPoint(OnGround(_facility.options.at("in").front()));
        const Vec3 to = _place->InverseTransformPoint(OnGround(_facility.options.at("out").back()));
        _stage.parkingArea = Sell(BuildParkingArea(_place, _zone, {_zone.stageId, -from.x, to.x, from.z}));
    }

    // Each stage sells another kind of souvenir, for two to four times what its food costs.
    void AddGoodsTable() {
        // The remainder wraps round once the kinds run out, and the number sets several goods
        // tables of one stage apart.
        const auto kind = static_cast<GoodsType>((_zone.stageId + _facility.number) % ToInt(GoodsType::Total));
        // A food price of 5 gives souvenirs from 10 to 20.
        const int food = Tuning(_zone.stageId).BuildCost("Zerazo_Price").at(0).itemCount;
        _objects.goodsTableCreateAreas.push_back(Sell(BuildGoodsTableArea(_place, _zone, {kind, 2 * food, 4 * food})));
    }

    Stage& _stage;
    const StageFile::Facility& _facility;
    StageObjects& _objects;
    // Members are initialized in the order they are declared: `_zone` reads `_station`, and
    // `_piece` reads `_place`, so these must keep their order.
    const StationSpec _station;
    const ZoneSpec _zone;
    const Ref<Transform> _place;
    StagePiece _piece;
};

}  // namespace

float ViewYaw(int stageId, float yaw) {
    const Statics::StageData* stage = Statics::StageData::OfStage(stageId);
    // The difference is not wrapped: a camera angle of 45 and a facility facing 180 give -135. A
    // stage without data uses the usual view.
    return (stage ? static_cast<float>(stage->camera_angle) : StationSpec::USUAL_VIEW_YAW) - yaw;
}

StagePiece AddFacility(Stage& stage, const Ref<Transform>& parent, const StageFile::Facility& facility, int stageId) {
    return FacilityBuilder(stage, parent, facility, stageId).Build();
}
