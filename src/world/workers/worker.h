#pragma once

#include "framework/states/state_machine.h"
#include "statics/vocabulary/food_type.h"
#include "world/player/character.h"
#include "world/stations/item_transfer.h"

class ChoreSpot;
class CoffeeMachine;
class Counter;
class Customer;
class DriveCarCounter;
class FoodStore;
class Job;
class NavMeshAgent;
class PackageTable;
class Parking;
class ParticleBalloon;
class PhoneOrderCustomer;
class RestRoom;
class SelfDrink;
class Table;
class TrashBox;

// What a worker wears or rides during a boost, by the boost's level. A level may have nothing.
struct BoostObject {
    std::vector<Ref<GameObject>> boostObject;
};

// A hired worker's body. Its states are shared by all workers, so all that a job needs to remember is here. Showing
// the object puts it on duty.
class Worker : public Character {
public:
    Ref<NavMeshAgent> thisAgent;
    Ref<Transform> itemParent;
    Ref<GameObject> sleepBalloon;
    LINKS_WITH(Character, thisAgent, itemParent, sleepBalloon)

    // Optional.
    Ref<ParticleBalloon> footFx1, footFx2;
    BoostObject moveSpeedBoostObject, capacityBoostObject;

    StateMachine<Worker> thisStateMachine{*this};
    // An item is listed from the moment it is thrown to the worker.
    ItemList getItems;
    // The shift that was its last job, if it was one. Such a worker does not doze off.
    const State<Worker>* prevState = nullptr;

    // The one job that it holds, and where that is.
    const Job* job = nullptr;
    Ref<CoffeeMachine> targetCoffeeMachine;
    Ref<Table> targetTable;
    Ref<Counter> targetCounter;
    Ref<DriveCarCounter> targetDriveCarCounter;
    Ref<PackageTable> targetPackageTable;
    Ref<FoodStore> targetStore;
    EFoodType targetFoodType = EFoodType::None;
    Ref<TrashBox> targetTrashBox;
    Ref<Customer> targetCallCustomer, targetSleepCustomer;
    Ref<PhoneOrderCustomer> targetDeliveryCustomer, targetTableCustomer;
    Ref<RestRoom> targetRestRoom;
    Ref<SelfDrink> targetSelfDrink;
    Ref<Parking> targetParking;
    Ref<ChoreSpot> targetSpot;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeSkin(int skinIndex, bool /*isPlayDoorOpenFx*/) override { ChangeSkin(skinIndex); }
    void ChangeSkin(int skinIndex) override;
    void ActiveSpeedParticle(bool isActive);
    void ShowSleepBalloon(bool isShown);

    // Drops what it carries and its job, and is hidden where it started.
    virtual void Clear();
    // How many items it takes at a time.
    virtual int MaxCount() const;
    virtual float MoveSpeed() const;

    // The bottom item, which decides where the stack goes. Empty with empty hands.
    Ref<Item> BottomItem() const { return getItems.empty() ? Ref<Item>() : getItems.front(); }
    EFoodType GetEFoodType() const;
    // Throws the item onto its stack.
    void Catch(const Ref<Item>& item);
    Ref<Item> TakeTopItem();
    void ItemReposition(float rotationY = 0);
    // Gives all that it carries back to the pools.
    void PushItems();

    void WalkTo(Vec3 point);
    void StopWalking();

    void ChangeState(const State<Worker>& next) { thisStateMachine.ChangeState(next); }
    bool IsIn(const State<Worker>& state) const { return thisStateMachine.GetCurrentState() == &state; }
    // A state's routine. It ends with a change of state, or is stopped by one.
    void PlayStateCoroutine(Routine routine);
    void ClearStateCoroutine();
    // Gives up its job, with every reservation and flag that it has left on the facility.
    void TargetClear();

protected:
    // Runs the states, once the game has loaded, for as long as the body is shown.
    Routine UpdateCoroutine();

private:
    // Whose office hired it, and whose levels it has. The extra workers count to the first.
    int HomeZone() const;
    void GetItem(Ref<Item> item);

    Vec3 _startPos{0};
};
