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
    Routine WaitInQueue();
    void EndInPath();
    Routine ParkingEnableCheck();
    void EndParkingPath();
    void EndOutPath();

    Quat _facing;
    bool _waiting = false;
};
