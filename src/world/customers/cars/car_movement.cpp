#include "world/customers/cars/car_movement.h"

#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/cars/car.h"
#include "world/customers/lists.h"
#include "world/stations/drive_thru/drive_car_counter.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr float TURN_DEGREES_PER_SECOND = 540;
constexpr float SPOT_POLL_SECONDS = 0.2f;
// Lets the car that has freed a spot get out of it.
constexpr float GIVE_WAY_SECONDS = 1;

// The way into a bay and out of it crosses the lanes between the lot and the road. A car that drives along a lane
// keeps this far behind any car ahead of it, so it stops for one that comes out across its lane; a car sets off into or
// out of its bay only while no car on the move is this near its way, and then drives it without stopping.
constexpr float CLEARANCE = 1.5f, WAY_CLEARANCE = 10;
// The way is looked along at this spacing for cars that stand on it.
constexpr float WAY_STEP = 0.5f;
// The stretches of a bay's ways, by the numbers of their end points, that cross the lanes: out of the bay up to its own
// lane, and from the turn off that lane into the bay.
constexpr int OUT_CROSSING_FROM = 1, OUT_CROSSING_TO = 3, IN_CROSSING_FROM = 2, IN_CROSSING_TO = 4;
// Should two cars ever come to wait for each other, the one drives on after this long.
constexpr float GIVE_UP_SECONDS = 10;

bool IsAt(const Vec3& a, const Vec3& b) { return SqrLength(a - b) <= ARRIVAL_DISTANCE * ARRIVAL_DISTANCE; }

// The cars that are out.
struct Traffic : std::vector<Ref<CarMovement>> {};

// A car's body on the ground: a rectangle about its centre.
struct Body {
    Vec2 centre, along, across, half;

    float Reach(Vec2 axis) const {
        return half.y * std::abs(glm::dot(along, axis)) + half.x * std::abs(glm::dot(across, axis));
    }

    // Two rectangles overlap unless the direction of one of their sides separates them.
    bool Overlaps(const Body& other) const {
        for (const Vec2& axis : {along, across, other.along, other.across})
            if (std::abs(glm::dot(other.centre - centre, axis)) >= Reach(axis) + other.Reach(axis)) return false;
        return true;
    }
};

Body BodyOf(const Car& car, Vec3 centre, Vec3 forward) {
    Vec2 along(forward.x, forward.z);
    along = SqrLength(along) > 0 ? Normalized(along) : Vec2(0, 1);
    return {{centre.x, centre.z}, along, {-along.y, along.x}, car.footprint / 2.f};
}

Body BodyOf(const Car& car) { return BodyOf(car, car.transform->Position(), car.transform->Forward()); }

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec2 p(point.x, point.z), a(from.x, from.z), b(to.x, to.z);
    const float length = SqrLength(b - a);
    const float t = length > 0 ? std::clamp(glm::dot(p - a, b - a) / length, 0.f, 1.f) : 0;
    return Distance(p, a + (b - a) * t);
}

}  // namespace

void CarMovement::OnEnable() {
    inPathEnd = parkingStart = parkingEnd = outPathStart = outPathEnd = _waiting = _hasSetOff = false;
    _heldSeconds = 0;
    targetPos = transform->Position();
    PerRun<Traffic>().push_back(this);
}

void CarMovement::OnDisable() { std::erase(PerRun<Traffic>(), this); }

void CarMovement::Update() {
    if (inPathEnd) {
        if (!outPathStart && !parkingStart) return;
        if (std::vector<Ref<Car>>* queue = Queue()) std::erase(*queue, car);
        if (IsWaitingToSetOff()) {
            if (!IsWayClear(Leg(), OUT_CROSSING_FROM, OUT_CROSSING_TO)) return;
            _hasSetOff = true;
        }
        Aim();
    }
    const float seconds = Time::SmoothDelta();
    const Quat turned = RotateTowards(transform->Rotation(), _facing, TURN_DEGREES_PER_SECOND * seconds);
    const Vec3 next = MoveTowards(transform->Position(), targetPos, car->speed * seconds);
    if (!IsOnBayWay() && IsHeldUp(next, turned) && (_heldSeconds += seconds) < GIVE_UP_SECONDS) return;
    _heldSeconds = 0;
    const bool hasArrived = IsAt(next, targetPos);
    transform->SetPosition(hasArrived ? targetPos : next);
    transform->SetRotation(turned);
    if (hasArrived) GetNextWaypoint();
}

bool CarMovement::IsWaitingToSetOff() const { return car->IsParking() && parkingEnd && outPathStart && !_hasSetOff; }

bool CarMovement::IsOnBayWay() const {
    if (!car->IsParking() || !inPathEnd) return false;
    if (parkingStart) return true;
    return parkingEnd && outPathStart && car->wavepointIndex < Lists::Count(Leg()) - 2;
}

bool CarMovement::IsUnderWay() const {
    const bool isStanding = inPathEnd && !outPathStart && !parkingStart;
    return !isStanding && !IsWaitingToSetOff() && !IsAt(transform->Position(), targetPos);
}

bool CarMovement::IsHeldUp(Vec3 next, Quat turned) const {
    const Vec3 here = transform->Position();
    if (IsAt(here, targetPos)) return false;
    const float reach = std::min(CLEARANCE, Distance(next, targetPos));
    const Vec3 forward = turned * Vec::FORWARD, ahead = next + Normalized(targetPos - here) * reach;
    const Body now = BodyOf(*car), moved = BodyOf(*car, next, forward), looking = BodyOf(*car, ahead, forward);
    for (const Ref<CarMovement>& other : PerRun<Traffic>()) {
        if (other == this) continue;
        const Body there = BodyOf(*other->car);
        if ((moved.Overlaps(there) && !now.Overlaps(there)) || looking.Overlaps(there)) return true;
    }
    return false;
}

bool CarMovement::IsWayClear(std::span<const Ref<Transform>> way, int crossingFrom, int crossingTo) const {
    for (const Ref<CarMovement>& other : PerRun<Traffic>()) {
        if (other == this) continue;
        const Vec3 at = other->transform->Position();
        const Body there = BodyOf(*other->car);
        const bool isMoving = other->IsUnderWay();
        for (int i = 1; i < Lists::Count(way); ++i) {
            const Vec3 from = way[i - 1]->Position(), to = way[i]->Position();
            // One that has passed the crossing goes away from it.
            const bool isComing = isMoving && glm::dot(other->targetPos - at, (from + to) / 2.f - at) > 0;
            if (isComing && i >= crossingFrom && i < crossingTo && DistanceToSegment(at, from, to) < WAY_CLEARANCE)
                return false;
            const float length = Distance(from, to);
            const Vec3 along = length > 0 ? (to - from) / length : transform->Forward();
            for (float d = 0; d <= length + WAY_STEP / 2; d += WAY_STEP)
                if (BodyOf(*car, from + along * std::min(d, length), along).Overlaps(there)) return false;
        }
    }
    return true;
}

void CarMovement::WaveStart() {
    if (outPathEnd) return car->ReturnToPool();
    Aim();
    transform->SetRotation(_facing);
}

std::vector<Ref<Car>>* CarMovement::Queue() const {
    if (car->targetParking) return &car->targetParking->waitCarList;
    return car->targetCounter ? &car->targetCounter->carList : nullptr;
}

int CarMovement::IndexInQueue() const {
    const std::vector<Ref<Car>>* queue = Queue();
    return queue ? Lists::IndexOf(*queue, car) : -1;
}

std::span<const Ref<Transform>> CarMovement::Leg() const {
    if (const Ref<Parking>& lot = car->targetParking) {
        if (!inPathEnd) return lot->driveInPath;
        return (parkingEnd ? lot->driveOutPath : lot->parkingPath).at(car->parkingIndex).path;
    }
    if (const Ref<DriveCarCounter>& counter = car->targetCounter)
        return inPathEnd ? counter->driveOutPath : counter->driveInPath;
    return {};
}

Vec3 CarMovement::GetTargetPos() {
    const int waypoint = car->wavepointIndex + 1;
    std::optional<Vec3> target;
    if (inPathEnd) {
        if (waypoint < Lists::Count(Leg())) target = Leg()[waypoint]->Position();
    } else if (car->carIndex = IndexInQueue(); car->carIndex >= 0) {
        target = car->targetParking ? car->targetParking->GetTargetPos(car->carIndex, waypoint)
                                    : car->targetCounter->GetTargetPos(car->carIndex, waypoint);
    }
    return target.value_or(transform->Position());
}

void CarMovement::Aim() {
    targetPos = GetTargetPos();
    if (!IsAt(targetPos, transform->Position())) _facing = LookRotation(targetPos - transform->Position());
}

void CarMovement::GetNextWaypoint() {
    const std::span<const Ref<Transform>> leg = Leg();
    const bool isOnLastSegment = car->wavepointIndex >= Lists::Count(leg) - 2;
    if (!isOnLastSegment && IsAt(leg[car->wavepointIndex + 1]->Position(), targetPos)) {
        ++car->wavepointIndex;
        Aim();
    } else if (inPathEnd) {
        parkingStart ? EndParkingPath() : EndOutPath();
    } else if (isOnLastSegment && car->carIndex == 0) {
        EndInPath();
    } else if (!_waiting) {
        StartRoutine(WaitInQueue());
    }
}

Routine CarMovement::WaitInQueue() {
    _waiting = true;
    co_await WaitWhile([this] { return car->carIndex == IndexInQueue(); });
    Aim();
    _waiting = false;
    for (const Ref<GameObject>& balloon : car->waitBalloon) balloon->SetActive(false);
}

void CarMovement::EndInPath() {
    inPathEnd = true;
    car->wavepointIndex = 0;
    if (car->IsParking()) {
        StartRoutine(ParkingEnableCheck());
        return;
    }
    car->FoodOrderSet();
    Balloons().ActiveCarOrder(car->zone);
}

Routine CarMovement::ParkingEnableCheck() {
    int spot = car->targetParking->GetParkingUseableIndex();
    if (spot < 0) {
        while ((spot = car->targetParking->GetParkingUseableIndex()) < 0) co_await WaitForSeconds(SPOT_POLL_SECONDS);
        co_await WaitForSeconds(GIVE_WAY_SECONDS);
    }
    car->parkingIndex = spot;
    car->targetParking->isParkingUsed.at(spot) = true;
    const Ref<Parking> lot = car->targetParking;
    co_await WaitUntil([this, lot, spot] {
        return !lot || IsWayClear(lot->parkingPath.at(spot).path, IN_CROSSING_FROM, IN_CROSSING_TO);
    });
    parkingStart = true;
}

void CarMovement::EndParkingPath() {
    parkingStart = false;
    parkingEnd = true;
    car->wavepointIndex = 0;
    if (car->targetParking && car->targetParking->gameObject->ActiveInHierarchy())
        car->targetParking->UseParking(car, car->parkingIndex);
    else
        outPathStart = true;
}

void CarMovement::EndOutPath() {
    outPathEnd = true;
    car->ReturnToPool();
}
