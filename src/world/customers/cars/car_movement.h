#pragma once

#include <span>

#include "engine/scene/component.h"

class Car;

// Drives a car along its legs: in through the queue, into its spot if it parks, and out once it is released.
class CarMovement : public Component {
public:
    Ref<Car> car;
    LINKS(car)

    Vec3 targetPos{0};
    // All are cleared when the car is enabled. Setting outPathStart releases a car that has paid or is parked.
    bool inPathEnd = false, parkingStart = false, parkingEnd = false, outPathStart = false, outPathEnd = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Aims the car at the first target of its leg.
    void WaveStart();

private:
    std::vector<Ref<Car>>* Queue() const;
    int IndexInQueue() const;
    std::span<const Ref<Transform>> Leg() const;
    Vec3 GetTargetPos();
    void Aim();
    void GetNextWaypoint();
    // Released from its bay but not yet on its way out of it.
    bool IsWaitingToSetOff() const;
    // On the way from the lane into its bay, or from its bay back to the lane.
    bool IsOnBayWay() const;
    bool IsUnderWay() const;
    // Whether going on to this position, so turned, would run into another car or come too near one ahead.
    bool IsHeldUp(Vec3 next, Quat turned) const;
    // No car stands on the way, and none on the move comes near the stretch of it between these points.
    bool IsWayClear(std::span<const Ref<Transform>> way, int crossingFrom, int crossingTo) const;
    Routine WaitInQueue();
    void EndInPath();
    Routine ParkingEnableCheck();
    void EndParkingPath();
    void EndOutPath();

    Quat _facing;
    bool _waiting = false, _hasSetOff = false;
    float _heldSeconds = 0;
};
