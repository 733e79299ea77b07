/*
 * Takes a car through its stay in the lot, from gliding into a spot to being sent off. ParkingCar
 * moves the car in, waits out its time and then marks the spot as spent and ready for enforcement.
 * From there the spot stays taken until Enforce clears it, releases the car and charges the fee.
 * The vectors run in parallel, indexed by spot, and Init has to size them before the other methods
 * use them.
 */
#include "world/customers/amenities/parking.h"

#include "engine/tween/tweens.h"
#include "game/singletons.h"
#include "ui/hud/world/object_gauge.h"
#include "world/customers/cars/car.h"
#include "world/customers/cars/car_movement.h"
#include "world/customers/overhead_gauge.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/queue_path.h"

namespace {

constexpr float TURN_SECONDS = 0.1f, GLIDE_SECONDS = 0.5f, GRACE_SECONDS = 0.1f;

// Smoke is optional on a car, hence the check.
void ShowSmoke(const Car& car, bool shown) {
    if (car.smokeObject) car.smokeObject->SetActive(shown);
}

}  // namespace

void Parking::Init() {
    isParkingUsed.assign(SpotCount(), false);
    isEnforcement.assign(SpotCount(), false);
    useCount.assign(SpotCount(), 0);
    _parkingGauge.assign(SpotCount(), {});
    enforcementGauge.assign(SpotCount(), {});
    // Comes after the assignments, since the refresh reads the count and the gauge of each spot.
    for (int index = 0; index < SpotCount(); ++index) ParkingRefresh(index);
}

// Init forgets the spots, so a car that stayed would never be sent off.
void Parking::OnDisable() {
    for (Ref<ObjectGauge>& gauge : _parkingGauge) OverheadGauge::Return(gauge, ObjectGaugeType::Parking);
    for (Ref<ObjectGauge>& gauge : enforcementGauge) OverheadGauge::Return(gauge, ObjectGaugeType::Enforcement);

    // Both collections are emptied before a car is returned, so a call to Forget during the return
    // can't change what the loop walks through.
    std::vector<Ref<Car>> cars = std::exchange(waitCarList, {});
    for (const auto& [index, car] : std::exchange(parkingCar, {})) cars.push_back(car);
    for (const Ref<Car>& car : cars)
        if (car && Singletons::objectPoolManager()) car->ReturnToPool();
}

void Parking::Forget(const Ref<Car>& car) {
    std::erase(waitCarList, car);
    // The index alone isn't enough, because another car may hold that spot by now. Comparing the
    // cars keeps its entry intact.
    if (const Ref<Car>* parked = parkingCar.Find(car->parkingIndex); parked && *parked == car)
        parkingCar.Remove(car->parkingIndex);
}

std::optional<Vec3> Parking::GetTargetPos(int carIndex, int wavepointIndex) const {
    return QueueTarget(driveInPath, Singletons::driveCarSpawner()->carSize, carIndex, wavepointIndex);
}

void Parking::UseParking(const Ref<Car>& car, int index) { StartRoutine(ParkingCar(car, index)); }

Routine Parking::ParkingCar(Ref<Car> car, int index) {
    const Vec3 sign = enforcementSign.at(index)->transform->Position();
    // The spot is claimed before the first wait, so UseableIndex doesn't offer it while the car is
    // still gliding in.
    isParkingUsed[index] = true;
    parkingCar[index] = car;
    // The sign's position is taken at the car's own height, so the car turns without tilting.
    Tweens::LookAt(car->transform, WithY(sign, car->transform->Position().y), TURN_SECONDS);
    Tweens::Move(car->transform, parkingPoint[index]->Position(), GLIDE_SECONDS).Eased(Ease::Linear);
    co_await WaitForSeconds(GLIDE_SECONDS);

    ShowSmoke(*car, false);
    OverheadGauge::Take(_parkingGauge[index], ObjectGaugeType::Parking, GaugePosition(index));
    OverheadGauge::Run(*_parkingGauge[index], PARKING_TIME);
    co_await WaitForSeconds(PARKING_TIME);

    OverheadGauge::Return(_parkingGauge[index], ObjectGaugeType::Parking);
    // With a maximum of 1, a single stay makes the spot spent, and the refresh below then shows
    // the sign.
    useCount[index] = std::min(useCount[index] + 1, MAX_USE_COUNT);
    ParkingRefresh(index);
    co_await WaitForSeconds(GRACE_SECONDS);
    // Set a moment after the sign appears. A chore needs both this flag and a spent spot, so it
    // can't begin during the grace time.
    isEnforcement[index] = true;
}

Vec3 Parking::GaugePosition(int index) const { return WithY(enforcementSign.at(index)->transform->Position(), 0); }

// After a cancelled attempt the gauge is still here, and the next attempt gets the same one back.
Ref<ObjectGauge> Parking::EnforcementGaugeOf(int index) {
    if (!enforcementGauge.at(index))
        OverheadGauge::Take(enforcementGauge[index], ObjectGaugeType::Enforcement, GaugePosition(index));
    return enforcementGauge[index];
}

void Parking::Enforce(int index) {
    // The count goes to zero before the refresh, which derives the sign from it: at 1 the sign
    // would stay up.
    useCount.at(index) = 0;
    isParkingUsed[index] = isEnforcement[index] = false;
    ParkingRefresh(index);
    if (Ref<Car> car; parkingCar.TryGetValue(index, car) && car) {
        ShowSmoke(*car, true);
        car->movement->outPathStart = true;
    }
    // The entry goes even if its car reference is empty, so the next car finds the spot vacant.
    parkingCar.Remove(index);
    GetParkingPrice();
}

void Parking::ParkingRefresh(int index) {
    OverheadGauge::Return(enforcementGauge.at(index), ObjectGaugeType::Enforcement);
    enforcementSign.at(index)->SetActive(IsSpent(index));
}

void Parking::GetParkingPrice() const { Charge(PRICE_RATE, /*withDecorationBonus=*/false); }
