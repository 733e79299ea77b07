/*
 * Decides when cars appear and which queue they join. Two start routines wait until the
 * drive-through or the parking lot can take cars, then raise a flag that lets Update run a
 * countdown for that kind. Each update first marks full queues, and a countdown stands still while
 * there is no room. The choice of a counter relies on those marks, so they must be fresh before a
 * car is sent. Stopping lowers both flags and puts the timers back to a value that cannot run out.
 */
#include "world/stations/drive_thru/drive_car_spawner.h"

#include "framework/gameplay/object_pool_manager.h"
#include "game/flow/feature_buttons.h"
#include "game/session/one_time_flags.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "services/ads/ad_gate_keeper.h"
#include "ui/hud/ui_manager.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/cars/car.h"
#include "world/customers/cars/car_movement.h"
#include "world/player/camera/follow_camera.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/upgrades/upgrade_object_view.h"

namespace {

constexpr std::string_view SPAWN_START = "SpawnStartCoroutine", PARKING_SPAWN_START = "ParkingSpawnStartCoroutine";
constexpr float POLL_SECONDS = 0.25f;
constexpr int MAX_PERCENT = 100;

template <class T>
bool IsOpen(const Ref<T>& facility) {
    return facility && facility->gameObject->ActiveInHierarchy();
}

// Counts down, and says whether the time was already up.
bool IsDue(float& timer) {
    // Reports true only on a call that finds the time already used up: with 0.02 seconds left and
    // a frame of 0.05, this call stores 0 and returns false, and the next returns true. The caller
    // must then set the timer again, or it stays due. An infinite timer stays infinite.
    if (timer <= 0) return true;
    timer = std::max(timer - Time::Delta(), 0.f);
    return false;
}

bool MarkFullCounters() {
    bool areAllFull = true;
    for (const auto& counters : Game().Objects().zoneDriveCarCounters)
        for (const Ref<DriveCarCounter>& counter : counters) {
            // A closed counter counts as full, so the result is also true when no counter is open,
            // and no car is sent.
            counter->isCarMax = !IsOpen(counter) || std::ssize(counter->carList) >= Game().curStage->maxCarCount;
            areAllFull &= counter->isCarMax;
        }
    return areAllFull;
}

// To the shortest queue, the earlier one on a tie. Empty when no counter has room.
Ref<Car> SendToCounter(PoolKey kind, ECarType use) {
    const ZoneLists<DriveCarCounter>& zones = Game().Objects().zoneDriveCarCounters;
    Ref<DriveCarCounter> best;
    for (const auto& counters : zones)
        for (const Ref<DriveCarCounter>& counter : counters)
            if (IsOpen(counter) && !counter->isCarMax && (!best || counter->carList.size() < best->carList.size()))
                best = counter;
    if (!best) return {};

    const Ref<Car> car = Pools().PopFromPool<Car>(kind, best->driveInPath.at(0)->Position());
    if (!car) return {};
    car->Spawn(best, static_cast<Zone>(ZoneOf(zones, best.Get())));
    car->type = use;
    car->movement->WaveStart();
    return car;
}

}  // namespace

void DriveCarSpawner::Awake() { Singletons::driveCarSpawner() = this; }

void DriveCarSpawner::Update() {
    if (_spawnEnable) UpdateDriveThru();
    if (_parkingSpawnEnable) UpdateParking();
}

void DriveCarSpawner::SpawnStart() {
    // Only a stopped timer is set to zero, which makes the first car due at once. A countdown
    // already under way is kept when this is called again.
    for (float* timer : {&_countdownTimer, &_parkingCountdownTimer})
        if (*timer == STOPPED) *timer = 0;
    _driveCarVIPRate = 0;
    StartRoutine(SPAWN_START, SpawnStartCoroutine());
    StartRoutine(PARKING_SPAWN_START, ParkingSpawnStartCoroutine());
}

void DriveCarSpawner::SpawnStop() {
    StopRoutine(SPAWN_START);
    StopRoutine(PARKING_SPAWN_START);
    _spawnEnable = _parkingSpawnEnable = false;
    _countdownTimer = _parkingCountdownTimer = STOPPED;
}

void DriveCarSpawner::SpawnCar(CarType type) { SendToCounter(type, ECarType::Normal); }

void DriveCarSpawner::SpawnCarVIP(CarVIPType type) {
    const Ref<Car> car = SendToCounter(type, ECarType::VIP);
    // An open upgrade view leaves the flag unset, so a later VIP car can still get the camera.
    // Otherwise the first VIP car uses up the flag on any stage, though the camera moves only on
    // stage 0.
    if (!car || OneTimeFlags::VIPCarGuide.IsSet() || Hud().upgradeObjectView->IsActiveAnyone()) return;
    OneTimeFlags::VIPCarGuide.Set();
    if (Game().StageId() == 0) GameCamera().FocusByItself(car->transform);
}

void DriveCarSpawner::SpawnParkingCar(ParkingCarType type) {
    const Ref<Parking> parking = Game().Objects().parking;
    if (!IsOpen(parking)) return;
    const Ref<Car> car = Pools().PopFromPool<Car>(type, parking->driveInPath.at(0)->Position());
    if (!car) return;
    car->SpawnParking();
    car->type = ECarType::Parking;
    car->movement->WaveStart();
    if (car->smokeObject) car->smokeObject->SetActive(true);
}

Routine DriveCarSpawner::SpawnStartCoroutine() {
    // Only the first zone is watched, so an open window in the second zone does not start the cars
    // by itself.
    co_await WaitUntil(
        [] { return std::ranges::any_of(Game().Objects().zoneDriveCarCounters[0], IsOpen<DriveCarCounter>); });
    co_await WaitForSeconds(POLL_SECONDS);
    _spawnEnable = true;
}

Routine DriveCarSpawner::ParkingSpawnStartCoroutine() {
    const auto hasFreeSpot = [] {
        const Ref<Parking> parking = Game().Objects().parking;
        return IsOpen(parking) && parking->GetParkingUseableIndex() >= 0;
    };
    co_await WaitForEndOfFrame();
    while (!hasFreeSpot()) co_await WaitForSeconds(POLL_SECONDS);
    _parkingSpawnEnable = true;
}

void DriveCarSpawner::UpdateDriveThru() {
    // The marks must come first, because SendToCounter reads them. When all queues are full the
    // countdown is not touched, and it goes on from the same value once there is room.
    if (MarkFullCounters() || !IsDue(_countdownTimer)) return;
    const Stage& stage = *Game().curStage;
    const auto& secondZone = Game().Objects().zoneDriveCarCounters[1];
    const bool hasTwoWindows = !secondZone.empty() && IsOpen(secondZone.front());
    // Two open windows share one countdown, so it is halved: a spawn time of 8 seconds sends a car
    // every 4.
    _countdownTimer = hasTwoWindows ? stage.carSpawnTime / 2 : stage.carSpawnTime;

    if (RollVIP()) {
        SpawnCarVIP(Random::Pick(stage.driveCarVIPType));
        _driveCarVIPRate = 0;
        return;
    }
    SpawnCar(Random::Pick(stage.driveCarType));
    // Each normal car sent during VIP time adds one percent, up to the stage's cap, and a VIP roll
    // that wins sets the rate back to zero.
    if (Game().Buttons().CheckVIPCustomerTime())
        _driveCarVIPRate = std::min(_driveCarVIPRate + 1, stage.driveCarVIPRate);
}

bool DriveCarSpawner::RollVIP() const {
    return Game().Buttons().CheckVIPCustomerTime() && !Game().curStage->driveCarVIPType.empty() &&
           _driveCarVIPRate > Random::Range(0, MAX_PERCENT) && Game().AdGates().CheckInterstitialTime();
}

void DriveCarSpawner::UpdateParking() {
    const Ref<Parking> parking = Game().Objects().parking;
    if (!parking) return;
    parking->isCarMax = !IsOpen(parking) || std::ssize(parking->waitCarList) >= parking->maxCarCount;
    if (parking->isCarMax || !IsDue(_parkingCountdownTimer)) return;

    _parkingCountdownTimer = Game().curStage->parkingCustomerSpawnTime;
    // Draws again until the kind differs from the last one, which needs at least two kinds to end.
    // NO_KIND equals no draw, so the first draw is taken as it is.
    int kind = _prevParkingCarType;
    while (kind == _prevParkingCarType) kind = Random::Range(0, ToInt(ParkingCarType::Total));
    _prevParkingCarType = kind;
    SpawnParkingCar(static_cast<ParkingCarType>(kind));
}
