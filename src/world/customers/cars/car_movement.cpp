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

bool IsAt(const Vec3& a, const Vec3& b) { return SqrLength(a - b) <= ARRIVAL_DISTANCE * ARRIVAL_DISTANCE; }

}  // namespace

void CarMovement::OnEnable() {
    inPathEnd = parkingStart = parkingEnd = outPathStart = outPathEnd = _waiting = false;
    targetPos = transform->Position();
}

void CarMovement::Update() {
    if (inPathEnd) {
        if (!outPathStart && !parkingStart) return;
        if (std::vector<Ref<Car>>* queue = Queue()) std::erase(*queue, car);
        Aim();
    }
    const float seconds = Time::SmoothDelta();
    const Vec3 next = MoveTowards(transform->Position(), targetPos, car->speed * seconds);
    const bool hasArrived = IsAt(next, targetPos);
    transform->SetPosition(hasArrived ? targetPos : next);
    transform->SetRotation(RotateTowards(transform->Rotation(), _facing, TURN_DEGREES_PER_SECOND * seconds));
    if (hasArrived) GetNextWaypoint();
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
