#pragma once

#include "framework/collections/ordered_map.h"
#include "world/customers/amenities/amenity.h"

class Car;
class ObjectGauge;
class ParkingEnforcement;

struct ParkingPath {
    std::vector<Ref<Transform>> path;
};

// The parking lot. A car stays past its time until someone enforces its spot, and pays as it is sent off.
class Parking : public Amenity {
public:
    static constexpr int MAX_USE_COUNT = 1;
    static constexpr float PARKING_TIME = 60, PRICE_RATE = 6;

    std::vector<Ref<Transform>> driveInPath;
    // One of each for every spot.
    std::vector<ParkingPath> parkingPath, driveOutPath;
    std::vector<Ref<Transform>> parkingPoint;
    std::vector<Ref<ParkingEnforcement>> parkingEnforcement;
    std::vector<Ref<GameObject>> enforcementSign;
    LINKS_WITH(Amenity, driveInPath, parkingPoint, parkingEnforcement, enforcementSign)
    // How many cars may queue.
    int maxCarCount = 3;

    std::vector<Ref<Car>> waitCarList;
    OrderedMap<int, Ref<Car>> parkingCar;
    std::vector<bool> isParkingUsed, isEnforcement;
    std::vector<int> useCount;
    std::vector<Ref<ObjectGauge>> enforcementGauge;
    bool isCarMax = false;

    void OnEnable() override { Init(); }
    void OnDisable() override;
    void Init();

    int SpotCount() const override { return static_cast<int>(parkingPoint.size()); }
    bool IsSpent(int spot) const override { return useCount.at(spot) >= MAX_USE_COUNT; }
    bool IsTaken(int spot) const override { return isParkingUsed.at(spot) || isEnforcement.at(spot); }
    int GetParkingUseableIndex() const { return UseableIndex(); }

    // A queued car's place, or the waypoint if that comes first. Nothing when the path cannot hold the car.
    std::optional<Vec3> GetTargetPos(int carIndex, int wavepointIndex) const;
    void UseParking(const Ref<Car>& car, int index);
    // Takes a car that has gone out of the queue and out of its spot.
    void Forget(const Ref<Car>& car);

    // The spot's gauge, which is borrowed at the first attempt and kept until the spot is refreshed.
    Ref<ObjectGauge> EnforcementGaugeOf(int index);
    // Frees the spot, sends its car off and takes the fee.
    void Enforce(int index);
    void ParkingRefresh(int index);
    void GetParkingPrice() const;

private:
    Routine ParkingCar(Ref<Car> car, int index);
    Vec3 GaugePosition(int index) const;

    std::vector<Ref<ObjectGauge>> _parkingGauge;
};
