#pragma once

#include "statics/tuning/station_tuning.h"
#include "statics/vocabulary/food_type.h"
#include "world/stations/graded_station.h"
#include "world/stations/item_transfer.h"
#include "world/stations/player_pickup.h"
#include "world/zones/area.h"

class Animator;
class AudioSource;
class Collider;
class CoffeeMachineNode;
class ParticleSystem;
class Worker;

// Makes one food on a timer and stacks it until it is full. The player collects it by standing in its trigger.
class CoffeeMachine : public Area, public GradedStation {
public:
    Ref<CoffeeMachineNode> node;
    ItemType ingredientType = ItemType::Zerazo1;
    // The origin of the stack, and its grid.
    Ref<Transform> coffeeTransform;
    int raw = 2, col = 1;
    Ref<Collider> machineBoxCollider;
    // Where the two rest, and how far each grade moves them.
    Vec3 coffeeTransformPosition{0}, boxColliderPosition{0};
    std::vector<Vec3> gradeObjectCoffeeOffset;
    Ref<GameObject> maxObject;
    Ref<AudioSource> audioSource;
    // Optional.
    Ref<ParticleSystem> smoke;
    LINKS(node, coffeeTransform, machineBoxCollider, gradeObjects, maxObject, audioSource)

    ItemList ingredients;
    bool isPlayerEnter = false;
    Ref<Worker> workerTarget;
    bool workerPickupEnter = false;
    // Set by the build zone: the first item comes without a delay.
    bool firstCreate = false;

    // Raised on being enabled, and a frame later with `firstCreate`.
    Event<ItemType> EnableMachineEvent;
    Event<EFoodTypeFlag, bool> EnableMachineAppearEvent;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Also moves the stack and the trigger by the grade's offset, and takes the model's animator.
    void ShowGrade(int grade) override;
    void SetData(std::shared_ptr<CoffeeMachineData> data);
    // Seconds for one item, and how many it holds.
    float GetDelayLevel() const;
    float GetDelayLevel(int level, int type) const;
    float GetMaxValueLevel() const;
    float GetMaxValueLevel(int level, int type) const;

    // Restores a saved stack.
    void SetCount(int count);
    void GetItem(ItemType itemType);
    void ItemReposition(int index);
    // Lays the whole stack, if its count has changed.
    void ItemReposition();
    void CheckCallCapacityADObject();

private:
    bool IsFull() const;
    void SetRunning(bool isRunning);
    Routine MakeIngredients();
    Routine WaitEnableMachineEvent();
    Routine PickupIngredients();
    void HandToPlayer(Item& item, float carriedHeight, Transfer::Landing take);

    std::shared_ptr<CoffeeMachineData> _data = std::make_shared<CoffeeMachineData>();
    Ref<Animator> _animator;
    PlayerPickup _pickup;
    int _lastItemCount = -1;
    bool _isRunning = false;
};
