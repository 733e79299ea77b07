#pragma once

#include "engine/scene/component.h"
#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/item_type.h"
#include "statics/vocabulary/zone.h"
#include "world/customers/cars/car_types.h"

class CarMovement;
class DriveCarCounter;
class Parking;
class VipBalloon;

// A customer of the drive-through or of the parking lot. Its CarMovement does the driving.
class Car : public Component {
public:
    Ref<CarMovement> movement;
    LINKS(movement)
    std::vector<Ref<GameObject>> waitBalloon;
    bool isVIP = false;
    float speed = 6;
    // The body, across by along, that other cars keep clear of.
    Vec2 footprint{0};

    // Set by the spawner.
    ECarType type = ECarType::Total;
    Zone zone = Zone::Zone_1;
    Ref<DriveCarCounter> targetCounter;
    Ref<Parking> targetParking;
    // Its place in the queue, the last point that it passed on this leg, and its spot.
    int carIndex = 0, wavepointIndex = 0, parkingIndex = 0;

    // What is still owed, the price of one package and how many were ordered.
    OrderedMap<ItemType, int> curFoodOrder;
    int foodPrice = 0, foodCount = 0;
    Ref<GameObject> smokeObject;

    void OnEnable() override;
    void OnDisable() override;
    virtual void Spawn(Ref<DriveCarCounter> minCounter, Zone counterZone);
    virtual void SpawnParking();
    virtual void ReturnToPool() = 0;

    bool IsParking() const { return type == ECarType::Parking; }

    bool HasAnyFoodOrder() const { return curFoodOrder.Count() > 0; }
    OrderedMap<ItemType, int> CopyFoodOrder() const { return curFoodOrder; }
    int GetAllFoodOrderCount() const;
    int GetFoodOrderCount(ItemType itemType) const;
    void AddFoodOrderCount(ItemType itemType, int count) { curFoodOrder[itemType] += count; }
    void RemoveFoodOrder(ItemType itemType);
    void FoodOrderSet();
    void FoodOrderUI() const;

    void PlayParticle();
    void StopParticle();

private:
    // The order as it was placed.
    OrderedMap<ItemType, int> _foodOrderSet;
};

class CarNormal : public Car {
public:
    CarType carType = CarType::Car01;

    void ReturnToPool() override;
};

class CarVIP : public Car {
public:
    CarVIPType carType = CarVIPType::CarVIP01;
    Ref<VipBalloon> balloon;

    void Spawn(Ref<DriveCarCounter> minCounter, Zone counterZone) override;
    void ReturnToPool() override;
};

class CarParking : public Car {
public:
    ParkingCarType carType = ParkingCarType::Car01;

    void ReturnToPool() override;
};
