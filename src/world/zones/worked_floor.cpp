#include "world/zones/worked_floor.h"

#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "world/customers/dining/table.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/player/skins/skin_room.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/sales_counter.h"
#include "world/stations/trash_box.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/hr_upgrade_area.h"

namespace {

// A chef who lets go as serving begins at a mark stops up to this far from its middle; walking from mark to mark, he
// keeps within this much of the straight way. Marks further apart are seldom walked between in one go. Between the
// tables and the stations he follows the shortest way round the furniture.
constexpr float STOPS_WITHIN = 1.45f, WALKS_WITHIN = 0.5f, MARKS_APART = 6;
// How far from a station's mark the floor where he stands at it is looked for.
constexpr float BESIDE = 1;
// How far from the middle of a till's pile the body of a chef who stands over it to pick it up may be: the half of its
// diagonal as it is drawn.
constexpr float OVER_A_PILE = 0.62f;

class Builder {
public:
    explicit Builder(const Solid& body) : _body(body) {}

    // His body carried straight from one place to another, `aside` wider on either side.
    void Walk(Vec3 from, Vec3 to, float aside) {
        const Vec3 along = WithY(to - from, 0);
        const float length = glm::length(along);
        const Vec3 forward = length > 0 ? along / length : Vec3(1, 0, 0);
        Solid walked = _body;
        walked.center = WithY((from + to) / 2.f, _body.center.y);
        walked.axes = glm::mat3(forward, Vec::UP, glm::cross(forward, Vec::UP));
        walked.extents = {length / 2, _body.extents.y, 0};
        walked.radius = _body.radius + aside;
        solids.push_back(walked);
    }

    void Along(const std::vector<Vec3>& corners) {
        for (size_t i = 1; i < corners.size(); ++i) Walk(corners[i - 1], corners[i], 0);
    }

    std::vector<Solid> solids;

private:
    Solid _body;
};

bool Stands(const Component& station) { return station.gameObject->ActiveInHierarchy(); }

std::optional<Vec3> FloorBy(const Collider& station) {
    return NavMesh::SamplePosition(WithY(ShapeOf(station).center, 0), BESIDE);
}

// The floor beside each side of a table, where its trigger takes him as he passes.
std::vector<Vec3> FloorRound(const Collider& table, float bodyRadius) {
    const Bounds at = table.WorldBounds();
    std::vector<Vec3> sides;
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        const Vec3 rim = WithY(at.Center() + side * (at.Size() / 2.f + Vec3(bodyRadius / 2)), 0);
        if (const std::optional<Vec3> floor = NavMesh::SamplePosition(rim, bodyRadius)) sides.push_back(*floor);
    }
    return sides;
}

float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

// The shortest walk from any of the starts to the station's mark.
std::optional<std::vector<Vec3>> WayTo(const std::vector<Vec3>& starts, const Collider& to) {
    const std::optional<Vec3> end = FloorBy(to);
    if (!end) return std::nullopt;
    std::optional<std::vector<Vec3>> shortest;
    for (const Vec3& start : starts) {
        NavMeshPath path = NavMesh::CalculatePath(start, *end);
        if (path.status == NavMeshPathStatus::Complete && (!shortest || LengthOf(path.corners) < LengthOf(*shortest)))
            shortest = std::move(path.corners);
    }
    return shortest;
}

std::optional<std::vector<Vec3>> WayBetween(const Collider& from, const Collider& to) {
    const std::optional<Vec3> start = FloorBy(from);
    if (!start) return std::nullopt;
    return WayTo({*start}, to);
}

template <class Station>
const Collider* TriggerOf(const Station& station) {
    return station.template GetComponent<Collider>().Get();
}

}  // namespace

WorkedFloor WorkedFloor::Now() {
    const Ref<Collider> body = CurPlayer().GetComponent<Collider>();
    Builder walks(body->WorldSolid());

    std::vector<Vec3> marks;
    for (const Ref<MarkOnTheFloor>& mark : FindObjectsOfType<MarkOnTheFloor>(true)) {
        const Ref<NavMeshObstacle> station = mark->isStationSpot ? mark->Station() : nullptr;
        if (station && Stands(*station)) marks.push_back(WithY(mark->transform->Position(), 0));
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        walks.Walk(marks[i], marks[i], STOPS_WITHIN);
        for (size_t j = i + 1; j < marks.size(); ++j)
            if (Distance(marks[i], marks[j]) <= MARKS_APART) walks.Walk(marks[i], marks[j], WALKS_WITHIN);
    }

    const StageObjectLists& objects = Game().Objects();
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        for (const Ref<Table>& table : objects.zoneTables[zone]) {
            if (!Stands(*table)) continue;
            const std::vector<Vec3> round = FloorRound(*TriggerOf(*table), body->WorldSolid().radius);
            std::optional<std::vector<Vec3>> toBin;
            for (const Ref<TrashBox>& bin : objects.zoneTrashBox[zone]) {
                if (!Stands(*bin)) continue;
                const auto way = WayTo(round, *TriggerOf(*bin));
                if (way && (!toBin || LengthOf(*way) < LengthOf(*toBin))) toBin = way;
            }
            if (toBin) walks.Along(*toBin);
            for (const Ref<Counter>& counter : objects.zoneCounters[zone])
                if (Stands(*counter))
                    if (const auto way = WayTo(round, *TriggerOf(*counter))) walks.Along(*way);
        }
        for (const Ref<TrashBox>& bin : objects.zoneTrashBox[zone])
            for (const Ref<CoffeeMachine>& machine : objects.zoneCoffeeMachines[zone])
                if (Stands(*bin) && Stands(*machine))
                    if (const auto way = WayBetween(*TriggerOf(*bin), *machine->machineBoxCollider)) walks.Along(*way);
        // With the food from a machine to the counter.
        for (const Ref<CoffeeMachine>& machine : objects.zoneCoffeeMachines[zone])
            for (const Ref<Counter>& counter : objects.zoneCounters[zone])
                if (Stands(*machine) && Stands(*counter))
                    if (const auto way = WayBetween(*machine->machineBoxCollider, *TriggerOf(*counter)))
                        walks.Along(*way);
    }
    // From a till to its pile for the takings, and over the pile.
    for (const Ref<SalesCounter>& seller : FindObjectsOfType<SalesCounter>()) {
        const Ref<MoneyArea> pile = seller->moneyArea;
        if (!pile || !pile->boxCollider) continue;
        if (const auto way = WayBetween(*TriggerOf(*seller), *pile->boxCollider)) walks.Along(*way);
        const Vec3 at = WithY(pile->transform->Position(), 0);
        walks.Walk(at, at, OVER_A_PILE);
    }
    // Back to work from an office's mat or the fitting room's, at the nearest till.
    std::vector<const Collider*> mats;
    const auto addMats = [&](const auto& rooms) {
        for (const auto& room : rooms)
            if (const Collider* mat = TriggerOf(*room)) mats.push_back(mat);
    };
    addMats(FindObjectsOfType<HRUpgradeArea>());
    addMats(FindObjectsOfType<PlayerUpgradeArea>());
    addMats(FindObjectsOfType<SkinRoom>());
    for (const Collider* mat : mats) {
        std::optional<std::vector<Vec3>> toTill;
        for (const Ref<Counter>& counter : FindObjectsOfType<Counter>())
            if (const auto way = WayBetween(*mat, *TriggerOf(*counter));
                way && (!toTill || LengthOf(*way) < LengthOf(*toTill)))
                toTill = way;
        if (toTill) walks.Along(*toTill);
    }
    WorkedFloor floor;
    floor._walked = std::move(walks.solids);
    floor._marks = std::move(marks);
    return floor;
}

bool WorkedFloor::Meets(const Collider& trigger) const {
    return std::ranges::any_of(_walked, [&](const Solid& walked) { return trigger.Touches(walked); });
}

float WorkedFloor::FromTheNearestMark(Vec3 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& mark : _marks) nearest = std::min(nearest, Distance(mark, WithY(place, 0)));
    return nearest;
}
