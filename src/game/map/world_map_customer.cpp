/*
 * Runs a map customer's visit as one routine: walk to the stage, queue, be served, leave and
 * return to the pool. The stage's customerList holds the customer for the whole visit, its
 * waitCustomerList only from joining the queue until service ends. A customer's index in that
 * queue also picks the waiting point to stand on.
 */
#include "game/map/world_map_customer.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/map/world_map_stage.h"

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr float TURN_SECONDS = 0.1f, SERVICE_SECONDS = 2;

}  // namespace

void WorldMapCustomer::OnDisable() {
    if (agent) agent->SetEnabled(false);
    Tweens::Kill(transform);
}

void WorldMapCustomer::MoveTotargetStage(Ref<WorldMapStage> stage) {
    _targetStage = stage;
    stage->customerList.push_back(this);
    StartRoutine("WaitStage", WaitStage());
}

void WorldMapCustomer::ReturnToPool() {
    if (Singletons::objectPoolManager()) Pools().PushToPool(WorldMapCustomerType::Customer, transform);
}

int WorldMapCustomer::PlaceInQueue() const {
    const auto& queue = _targetStage->waitCustomerList;
    // A customer who is not in the queue gets its length.
    return static_cast<int>(std::ranges::find(queue, this, [](const auto& walker) { return &*walker; }) -
                            queue.begin());
}

Routine WorldMapCustomer::WaitStage() {
    const Ref<WorldMapStage> stage = _targetStage;
    const Ref<WorldMapCustomer> self = this;
    co_await WalkTo(stage->customerWaitStartPoint->Position());
    // Joining only on arrival orders the queue by who gets there first.
    stage->waitCustomerList.push_back(self);

    int place = PlaceInQueue();
    // There must be a waiting point for each place in the queue, as at() throws beyond the last.
    co_await WalkTo(stage->customerWaitPoint.at(place)->Position());
    co_await Face((place > 0 ? stage->customerWaitPoint.at(place - 1) : stage->transform)->Position());
    while (place > 0) {
        // When the front customer leaves, place 2 becomes 1 and this one moves up. A shift during
        // a walk is noticed here at once, because the place is compared with the one walked to.
        co_await WaitWhile([&] { return PlaceInQueue() == place; });
        place = PlaceInQueue();
        co_await WalkTo(stage->customerWaitPoint.at(place)->Position());
    }
    co_await WaitForSeconds(SERVICE_SECONDS);

    // Leaving the queue before walking off lets the next customer step forward.
    std::erase(stage->waitCustomerList, self);
    co_await WalkTo(stage->customerPoints.front()->Position());
    co_await WalkTo(stage->RandomStreetPoint());
    std::erase(stage->customerList, self);
    ReturnToPool();
}

Routine WorldMapCustomer::WalkTo(Vec3 place) {
    agent->SetEnabled(true);
    agent->SetDestination(place);
    animator->SetBool("Run", true);
    co_await WaitUntil([this] { return agent->RemainingDistance() < ARRIVAL_DISTANCE; });
    animator->SetBool("Run", false);
}

Routine WorldMapCustomer::Face(Vec3 place) {
    // The agent is off so that it does not compete with the turn; WalkTo switches it on again.
    agent->SetEnabled(false);
    // Aiming at the customer's own height keeps the body upright.
    Tweens::LookAt(transform, {place.x, transform->Position().y, place.z}, TURN_SECONDS);
    co_await WaitForSeconds(TURN_SECONDS);
}
