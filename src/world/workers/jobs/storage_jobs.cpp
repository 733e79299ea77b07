/*
 * Brings what a worker carries to a place that can take it. A delivery state waits a moment, then
 * offers the worker to its list of jobs in turn; the first whose Check succeeds takes over, and if
 * none does the worker goes back to idling with its stack. The storage jobs share one throwing
 * loop, which asks BeginStoring for the target stack and throws items until the stack is full, the
 * hands are empty or the player steps in. The reservation sits in the station and the target in
 * the worker, and Release has to clear both.
 */
#include "world/player/items/item.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/food_store.h"
#include "world/workers/jobs/job.h"
#include "world/workers/jobs/routing.h"

namespace {

constexpr float RETRY_SECONDS = 0.5f;

// Throws the carried stack onto one of a station's, as far as it fits, and gives way to the player.
class StorageJob : public Job {
protected:
    struct Stack {
        Ref<Transform> anchor;
        int count, limit;
        // Belongs to the station, so an item lands whatever becomes of the worker.
        Transfer::Landing receive;
    };

    ~StorageJob() = default;

    virtual Stack BeginStoring(const Worker& worker) const = 0;
    virtual bool IsPlayerStoring(const Worker& worker) const = 0;

    // Asked once on arrival; the loop in Work asks the same question again before each throw.
    bool MayBegin(const Worker& worker) const override { return !IsPlayerStoring(worker); }

    Routine Work(Ref<Worker> worker) const override {
        // The count is read from the station once and then kept here, rising with each throw, so
        // every item gets its own height even while earlier ones are in the air. From 17 with a
        // limit of 20, three items go to positions 17, 18 and 19.
        for (Stack stack = BeginStoring(*worker); stack.count < stack.limit; ++stack.count) {
            if (IsPlayerStoring(*worker)) co_return;
            const Ref<Item> item = worker->TakeTopItem();
            if (!item) break;
            const float height = Transfer::StackHeight(*item, stack.count);
            Transfer::Throw(*item, Transfer::AimAtStack(*item, *stack.anchor, height), stack.receive);
            co_await WaitForSeconds(ITEM_SECONDS);
        }
        co_await WaitForSeconds(PAUSE_SECONDS);
    }
};

class FoodStorageJob final : public StorageJob {
public:
    void Release(Worker& worker) const override {
        // Clears the slot only if this worker still holds it, so that another's reservation
        // survives. The target goes last, because Holder finds the slot through it.
        if (IsHeldBy(worker)) {
            Holder(worker) = {};
            worker.targetStore->SetWorkerStorageFoodEnter(worker.targetFoodType, false);
        }
        worker.targetStore = {};
    }

private:
    // Needs targetStore to be set and targetFoodType to be the food that was reserved, as the two
    // together name the slot.
    static Ref<Worker>& Holder(const Worker& worker) {
        return worker.targetStore->workerTargets.at(ToInt(worker.targetFoodType));
    }

    bool Find(Worker& worker) const override {
        // Needs a carried item. DeliveryCoroutine makes sure of one before it calls Check.
        worker.targetStore = Routing::StoreFor(worker.BottomItem()->itemType);
        if (!worker.targetStore) return false;
        // Must be set before Holder is used, which picks the slot by this field.
        worker.targetFoodType = worker.GetEFoodType();
        Holder(worker) = worker;
        return true;
    }

    bool IsHeldBy(const Worker& worker) const override { return worker.targetStore && Holder(worker) == &worker; }

    Vec3 Destination(const Worker& worker) const override {
        return worker.targetStore->GetWorkerTransform(worker.targetFoodType)->Position();
    }

    bool IsPlayerStoring(const Worker& worker) const override {
        return worker.targetStore->GetPlayerStorageFoodEnter(worker.targetFoodType);
    }

    Stack BeginStoring(const Worker& worker) const override {
        // Copied out of the worker for the callback: an item may land after the job is over, when
        // Release has already emptied worker.targetStore.
        const Ref<FoodStore> store = worker.targetStore;
        const EFoodType food = worker.targetFoodType;
        store->SetWorkerStorageFoodEnter(food, true);
        return {store->FoodParent(food),
                store->StackCount(food),
                store->MaxItemValue(),
                {store, [store, food](Ref<Item> landed) { store->Receive(food, landed); }}};
    }
};

class PackageStorageJob final : public StorageJob {
public:
    void Release(Worker& worker) const override {
        // A window has a single holder and a single flag, where a food store keeps one of each per
        // food.
        if (IsHeldBy(worker)) {
            worker.targetDriveCarCounter->workerTarget = {};
            worker.targetDriveCarCounter->workerStorageEnter = false;
        }
        worker.targetDriveCarCounter = {};
    }

private:
    bool Find(Worker& worker) const override {
        worker.targetDriveCarCounter = Routing::WindowFor(worker.BottomItem()->itemType);
        if (!worker.targetDriveCarCounter) return false;
        worker.targetDriveCarCounter->workerTarget = worker;
        return true;
    }

    bool IsHeldBy(const Worker& worker) const override {
        return worker.targetDriveCarCounter && worker.targetDriveCarCounter->workerTarget == &worker;
    }

    Vec3 Destination(const Worker& worker) const override {
        return worker.targetDriveCarCounter->itemParent->Position();
    }

    bool IsPlayerStoring(const Worker& worker) const override {
        return worker.targetDriveCarCounter->isPlayerStorageEnter;
    }

    Stack BeginStoring(const Worker& worker) const override {
        const Ref<DriveCarCounter> window = worker.targetDriveCarCounter;
        // Taken back by Release, so it is also cleared when the work is cut short.
        window->workerStorageEnter = true;
        return {window->itemParent,
                Transfer::Count(window->getItems),
                window->MaxItemValue(),
                {window, [window](Ref<Item> landed) { window->Receive(landed); }}};
    }
};

constexpr FoodStorageJob FOOD_STORAGE;
constexpr PackageStorageJob PACKAGE_STORAGE;

// With nowhere to go, the worker keeps its stack and comes here again from idling.
Routine DeliveryCoroutine(Ref<Worker> worker, std::vector<const Job*> takers) {
    co_await WaitForSeconds(Job::PAUSE_SECONDS);
    if (worker->BottomItem()) {
        // The order is the priority: food is stored where possible and sold by hand otherwise.
        // Check has already changed the state when it succeeds, so returning here keeps the change
        // to Idle below from undoing it. The list is passed by value and thus survives the waits.
        for (const Job* job : takers)
            if (job->Check(*worker)) co_return;
        co_await WaitForSeconds(RETRY_SECONDS);
    }
    worker->ChangeState(Worker_State::Idle);
}

// The lambda captures nothing, so it converts to the plain function pointer that RoutineState
// stores. Its list is built when the state is entered, not when the constants are set up, so the
// jobs defined elsewhere are bound by then.
constexpr RoutineState FOOD_DELIVERY([](Ref<Worker> worker) {
    return DeliveryCoroutine(worker,
                             {&FOOD_STORAGE, &Worker_State::DeliveryCustomerSell, &Worker_State::TableCustomerSell});
});
constexpr RoutineState PACKAGE_DELIVERY([](Ref<Worker> worker) {
    return DeliveryCoroutine(worker, {&PACKAGE_STORAGE});
});

}  // namespace

const Job& Worker_State::FoodStorage = FOOD_STORAGE;
const Job& Worker_State::DriveCarCounterStorage = PACKAGE_STORAGE;
const State<Worker>& Worker_State::DeliveryCoffee = FOOD_DELIVERY;
const State<Worker>& Worker_State::DeliveryPackages = PACKAGE_DELIVERY;
