#include <ranges>

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/dining/table.h"
#include "world/player/items/item.h"
#include "world/workers/jobs/job.h"

namespace {

using namespace Worker_State;

constexpr float THINK_SECONDS = 0.1f, DOZE_SECONDS = 0.25f, GLANCE_SECONDS = 0.05f;

// Null for something that nobody takes.
const State<Worker>* DeliveryOf(const Worker& worker) {
    const ItemType carried = worker.BottomItem()->itemType;
    if (carried == ItemType::EmptyCup) return &DeliveryToTrashBox;
    if (IsPackage(carried)) return &DeliveryPackages;
    return worker.GetEFoodType() != EFoodType::None ? &DeliveryCoffee : nullptr;
}

bool HasCleanTable() {
    return std::ranges::any_of(Game().Objects().zoneTables | std::views::join, [](const Ref<Table>& table) {
        return table->gameObject->ActiveInHierarchy() && !table->garbage && !table->customerSleep;
    });
}

// Any kind of work that the first zone has, by chance; but guests without a clean table come first.
const Job* ChooseJob() {
    const StageObjectLists& objects = Game().Objects();
    if (objects.zoneTables[0].empty()) return objects.zoneCoffeeMachines[0].empty() ? nullptr : &PickupIngredients;
    if (!HasCleanTable()) return &CleanTable;

    std::array<const Job*, 6> jobs{&CleanTable, &PickupIngredients, &CounterSell};
    int count = 3;
    if (!objects.zonePackageTables[0].empty()) {
        jobs[count++] = &PackageTablePackaging;
        jobs[count++] = &PickupPackages;
    }
    if (!objects.zoneDriveCarCounters[0].empty()) jobs[count++] = &DriveCarCounterSell;
    return jobs[Random::Range(0, count)];
}

Wait Doze(Worker& worker) {
    worker.ShowSleepBalloon(true);
    return WaitForSeconds(DOZE_SECONDS);
}

Routine IdleCoroutine(Ref<Worker> worker) {
    while (true) {
        co_await WaitForSeconds(THINK_SECONDS);
        Transfer::DropMissing(worker->getItems);
        worker->thisAnimator->SetFloat(AnimHash::Carry, worker->getItems.empty() ? 0 : 1);

        if (worker->getItems.empty()) {
            const Job* job = ChooseJob();
            if (job && job->Check(*worker)) co_return;
            if (job && !job->IsRestful())
                co_await WaitForSeconds(GLANCE_SECONDS);
            else
                co_await (worker->prevState ? WaitForSeconds(THINK_SECONDS) : Doze(*worker));
        } else if (const State<Worker>* delivery = DeliveryOf(*worker)) {
            worker->ShowSleepBalloon(false);
            worker->prevState = nullptr;
            co_return worker->ChangeState(*delivery);
        } else {
            co_await Doze(*worker);
        }
    }
}

constexpr RoutineState IDLE(IdleCoroutine);

}  // namespace

const State<Worker>& Worker_State::Idle = IDLE;
