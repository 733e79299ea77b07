/*
 * Keeps a pooled car's place in a queue, its order and its smoke. Spawn or SpawnParking puts the
 * car into a queue and OnDisable takes it out again, so that it can be reused. FoodOrderSet draws
 * the order at the end of the way in; from then on curFoodOrder holds what is owed and
 * _foodOrderSet the amount placed, which RemoveFoodOrder needs for its report. The subclasses
 * return to different pools, each by its own kind of carType.
 */
#include "world/customers/cars/car.h"

#include "engine/render/particle_system.h"
#include "features/progression/quest_triggers.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/vip_balloon.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/lists.h"
#include "world/player/guide/guide_manager.h"
#include "world/stations/drive_thru/drive_car_counter.h"

namespace {

constexpr Vec3 SMOKE_POSITION{-0.298f, 0.076f, -1.172f}, SMOKE_ROTATION{0, 180, 0};

}  // namespace

void Car::OnEnable() {
    wavepointIndex = carIndex = foodPrice = foodCount = 0;
    curFoodOrder.Clear();
    _foodOrderSet.Clear();
}

void Car::OnDisable() {
    // Both calls need the links, so these are cleared afterwards. A car left in a list would keep
    // its place in the queue while it lies in the pool.
    if (targetCounter) std::erase(targetCounter->carList, this);
    if (targetParking) targetParking->Forget(this);
    targetCounter = {};
    targetParking = {};
    parkingIndex = 0;
    StopParticle();
}

void Car::Spawn(Ref<DriveCarCounter> minCounter, Zone counterZone) {
    if (targetCounter && targetCounter != minCounter) std::erase(targetCounter->carList, this);
    targetCounter = minCounter;
    zone = counterZone;
    carIndex = Lists::Join(minCounter->carList, this);
    PlayParticle();
}

void Car::SpawnParking() {
    targetParking = Game().Objects().parking;
    if (targetParking) carIndex = Lists::Join(targetParking->waitCarList, this);
    PlayParticle();
}

int Car::GetAllFoodOrderCount() const {
    int total = 0;
    // A kind with 0 owed adds nothing, so the total can be 0 while HasAnyFoodOrder, which counts
    // kinds, is still true.
    for (const auto& [itemType, count] : curFoodOrder) total += count;
    return total;
}

int Car::GetFoodOrderCount(ItemType itemType) const {
    const int* count = curFoodOrder.Find(itemType);
    return count ? *count : 0;
}

void Car::RemoveFoodOrder(ItemType itemType) {
    const int *owed = curFoodOrder.Find(itemType), *placed = _foodOrderSet.Find(itemType);
    // A sale counts once the whole amount is served: with 3 placed and 1 owed nothing is reported.
    // Dropping the placed entry keeps a second call from reporting it again.
    if (owed && *owed == 0 && placed && *placed > 0) {
        if (Game().IsEventStage())
            EventStageQuestEventTrigger::EventOccurred(EQuestConditionType::QCN_E_PACKAGE_SELL, *placed);
        _foodOrderSet.Remove(itemType);
    }
    curFoodOrder.Remove(itemType);
}

void Car::FoodOrderSet() {
    if (HasAnyFoodOrder()) return;
    const StageItem& offer = Game().curStage->driveCarCoffeeOrder.at(ToInt(zone));
    // The upper bound is exclusive, hence the + 1: a range of 2 to 4 draws 2, 3 or 4, and a VIP,
    // with 4 added, orders 6 to 8.
    foodCount = Random::Range(offer.minCount, offer.maxCount + 1);
    if (isVIP)
        foodCount += offer.maxCount;
    else if (Game().StageId() == 0 && Guides().guideIndex <= ToInt(GuideStep::Create_PackageTable))
        foodCount = std::min(foodCount, 1);
    foodPrice = offer.itemPrice;
    _foodOrderSet[offer.itemType] = curFoodOrder[offer.itemType] = foodCount;
    FoodOrderUI();
}

void Car::FoodOrderUI() const {
    if (HasAnyFoodOrder())
        Balloons().SetCarOrder(transform->Position(), Balloons().SetBalloonText(curFoodOrder, /*isPackage=*/true),
                               zone);
    else
        Balloons().InActiveCarOrder(zone);
}

void Car::PlayParticle() {
    StopParticle();
    const Ref<Transform> smoke = Pools().PopFromPool(ParticleType::CarSmokeEffect, SMOKE_POSITION);
    smokeObject = smoke->gameObject;
    smoke->SetParent(transform);
    // Set after the parent, so that the offset counts from the car.
    smoke->SetLocalPosition(SMOKE_POSITION);
    smoke->SetLocalEulerAngles(SMOKE_ROTATION);
    if (const auto particles = smoke->GetComponentInChildren<ParticleSystem>()) {
        particles->Stop();
        particles->Play();
    }
}

void Car::StopParticle() {
    // The member is emptied first, so a second call does nothing. The pool manager may already be
    // gone at shutdown.
    const Ref<GameObject> smoke = std::exchange(smokeObject, {});
    if (smoke && Singletons::objectPoolManager()) Pools().PushToPool(ParticleType::CarSmokeEffect, smoke->transform);
}

void CarNormal::ReturnToPool() { Pools().PushToPool(carType, transform); }

void CarVIP::Spawn(Ref<DriveCarCounter> minCounter, Zone counterZone) {
    Car::Spawn(minCounter, counterZone);
    if (balloon) balloon->Init(VipType::Car);
}

void CarVIP::ReturnToPool() { Pools().PushToPool(carType, transform); }

void CarParking::ReturnToPool() { Pools().PushToPool(carType, transform); }
