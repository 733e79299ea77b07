#include <ranges>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "world/customers/dining/table.h"
#include "world/player/items/item.h"
#include "world/workers/jobs/job.h"
#include "world/workers/walking.h"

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

// A worker's body round his feet, and how far off a spot he looks for open floor to wait on.
constexpr float BODY_REACH = 0.35f, ASIDE_SECONDS = 3, ASIDE_ARRIVAL = 0.05f;
constexpr std::array ASIDE_DISTANCES{0.9f, 1.3f, 1.8f, 2.4f};
constexpr int ASIDE_WAYS = 12;

// The way to each place tried, kept from one search to the next.
struct AsideWay {
    NavMeshPath path;
};

// The nearest open floor that he can walk to and that no mark covers; none when he stands on no mark, or none is near.
std::optional<Vec3> OffTheMarks(const Worker& worker) {
    const Vec3 feet = worker.transform->Position();
    if (!MarkOnTheFloor::IsAnyUnder(feet, BODY_REACH)) return std::nullopt;
    for (const float distance : ASIDE_DISTANCES) {
        for (int way = 0; way < ASIDE_WAYS; ++way) {
            const float angle = glm::two_pi<float>() * static_cast<float>(way) / ASIDE_WAYS;
            const Vec3 tried = feet + distance * Vec3(std::cos(angle), 0, std::sin(angle));
            const std::optional<Vec3> floor = NavMesh::SamplePosition(tried, BODY_REACH);
            if (!floor || MarkOnTheFloor::IsAnyUnder(*floor, BODY_REACH)) continue;
            NavMeshPath& path = PerRun<AsideWay>().path;
            NavMesh::CalculatePath(feet, *floor, path);
            if (path.status == NavMeshPathStatus::Complete) return floor;
        }
    }
    return std::nullopt;
}

// Where the chef works or pays, a worker with nothing to do stands aside first: asleep on the bin's mat or at the
// till, he hid the spot from the player and stood in his way.
Routine StepAside(Ref<Worker> worker) {
    const std::optional<Vec3> aside = OffTheMarks(*worker);
    if (!aside) co_return;
    worker->WalkTo(*aside);
    // Arrived, as a walk counts it, he may still stand on the rim of the mark.
    for (float walked = 0; walked < ASIDE_SECONDS && worker->thisAgent->RemainingDistance() > ASIDE_ARRIVAL &&
                           MarkOnTheFloor::IsAnyUnder(worker->transform->Position(), BODY_REACH);
         walked += Time::Delta())
        co_await NextFrame();
    worker->StopWalking();
}

Routine IdleCoroutine(Ref<Worker> worker) {
    while (true) {
        co_await WaitForSeconds(THINK_SECONDS);
        Transfer::DropMissing(worker->getItems);
        worker->thisAnimator->SetFloat(AnimHash::Carry, worker->getItems.empty() ? 0 : 1);

        if (worker->getItems.empty()) {
            const Job* job = ChooseJob();
            if (job && job->Check(*worker)) co_return;
            if (job && !job->IsRestful()) {
                co_await WaitForSeconds(GLANCE_SECONDS);
            } else if (CounterSell.Check(*worker)) {
                // Where chance sent him to the grill or the tables and he found nothing, he dozed off by the till
                // while a guest waited there to be served: a guest at a till comes before a doze.
                co_return;
            } else {
                co_await StepAside(worker);
                co_await (worker->prevState ? WaitForSeconds(THINK_SECONDS) : Doze(*worker));
            }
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
