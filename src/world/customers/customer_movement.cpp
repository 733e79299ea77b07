/*
 * Steps a queueing customer by hand towards targetPos each frame, and walks it by navigation
 * otherwise. AimAtPlace derives targetPos from the customer's place in its station's list. Once
 * Update gets it there, GetNextWaypoint moves on to the next waypoint, ends the path or starts
 * LineWait, which aims again when the line moves. customerIndex is the remembered place and
 * IndexInLine the live one, and the difference between them tells a waiting customer that somebody
 * ahead has left.
 */
#include "world/customers/customer_movement.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/customer.h"
#include "world/customers/lists.h"
#include "world/customers/trouble_manager.h"
#include "world/player/guide/guide_manager.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"

namespace {

constexpr std::string_view LINE_WAIT = "LineWait";
constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr float TURN_DEGREES_PER_SECOND = 900;
// A line sets off in a ripple from its front.
constexpr float DELAY_PER_PLACE = 0.02f;

// Both sides are squared, 0.01 for the distance of 0.1, which spares a square root.
bool IsAt(const Vec3& a, const Vec3& b) { return SqrLength(a - b) <= ARRIVAL_DISTANCE * ARRIVAL_DISTANCE; }

}  // namespace

void CustomerMovement::OnEnable() {
    customer->customerIndex = 0;
    waitCounter = false;
    // Its own spot is the target, so it stays put until WaveStart gives it a place.
    targetPos = transform->Position();
}

void CustomerMovement::Update() {
    if (inPathEnd || customer->isTrouble || !WalksAPath()) return;
    // The steps below set the position directly, so the agent must not move the same transform.
    customer->navAgent->SetEnabled(false);

    const Vec3 from = transform->Position();
    const float seconds = Time::SmoothDelta();
    const Vec3 next = MoveTowards(from, targetPos, customer->speed * seconds);
    const bool hasArrived = IsAt(next, targetPos);
    // With both points equal there is no direction to look in.
    if (from != targetPos) {
        transform->SetRotation(
            RotateTowards(transform->Rotation(), LookRotation(targetPos - from), TURN_DEGREES_PER_SECOND * seconds));
        transform->SetPosition(hasArrived ? targetPos : next);
    }
    customer->animator->SetBool(AnimHash::Run, !hasArrived);
    // This runs again every frame while the customer stands at its target; waitCounter keeps the
    // repeats from starting a second wait.
    if (hasArrived) GetNextWaypoint();
}

bool CustomerMovement::WalksAPath() const { return customer->type != ECustomerType::Delivery; }

// Path, Line and PlaceInLine test the stations in the same order, as all three must speak of the
// same one. Without a station the path is empty.
std::span<const Ref<Transform>> CustomerMovement::Path() const {
    if (customer->targetKiosk) return customer->targetKiosk->customerPath.at(customer->kioskIndex).path;
    if (customer->targetTakeOutTable) return customer->targetTakeOutTable->customerPath;
    if (customer->targetCounter) return customer->targetCounter->customerPath;
    return {};
}

std::span<const Ref<Customer>> CustomerMovement::Line() const {
    if (customer->targetKiosk) return customer->targetKiosk->customerList.at(customer->kioskIndex);
    if (customer->targetTakeOutTable) return customer->targetTakeOutTable->customerList;
    if (customer->targetCounter) return customer->targetCounter->customerList;
    return {};
}

int CustomerMovement::IndexInLine() const { return Lists::IndexOf(Line(), customer); }

// The place lies on the way to waypoint wavepointIndex + 1. A negative index has no place. The
// counter is used untested because AimAtPlace has just read the index from a line, which takes a
// station.
std::optional<Vec3> CustomerMovement::PlaceInLine() const {
    const int index = customer->customerIndex, waypoint = customer->wavepointIndex + 1;
    if (index < 0) return {};
    if (customer->targetKiosk) return customer->targetKiosk->GetTargetPos(customer->kioskIndex, index, waypoint);
    if (customer->targetTakeOutTable) return customer->targetTakeOutTable->GetTargetPos(index, waypoint);
    return customer->targetCounter->GetTargetPos(index, waypoint);
}

// A customer that is missing from its line aims at the spot where it stands.
void CustomerMovement::AimAtPlace() {
    customer->customerIndex = IndexInLine();
    targetPos = PlaceInLine().value_or(transform->Position());
}

// The next move depends on how far the visit has got. At the end of the path a customer with a
// chair goes to its table, and one without a chair looks for one once no food order is left. Until
// then the call does nothing.
void CustomerMovement::WaveStart() {
    if (!WalksAPath()) {
        StartRoutine(MoveToDeliveryPoint());
    } else if (!inPathEnd) {
        AimAtPlace();
        transform->LookAt(targetPos);
    } else if (customer->IsLineUp() && customer->chairIndex >= 0) {
        MoveToTable();
    } else if (customer->IsLineUp() && !customer->HasAnyFoodOrder()) {
        customer->navAgent->SetEnabled(true);
        customer->CheckChair();
    }
}

void CustomerMovement::GetNextWaypoint() {
    const std::span<const Ref<Transform>> path = Path();
    if (path.empty()) return;
    // With 4 points the last segment runs from point 2 to point 3, so it begins at wavepointIndex
    // 2.
    const bool isOnLastSegment = customer->wavepointIndex >= Lists::Count(path) - 2;

    // Only a customer whose target is the waypoint itself walks on. One whose place falls short of
    // it is standing in the line and goes on to the wait below.
    if (!isOnLastSegment && IsAt(path[customer->wavepointIndex + 1]->Position(), targetPos)) {
        ++customer->wavepointIndex;
        AimAtPlace();
    } else if (isOnLastSegment && customer->customerIndex == 0) {
        EndInPath();
        if (customer->IsLineUp() && Game().StageId() == 0 && Guides().guideIndex <= ToInt(GuideStep::Wait_Order))
            StartRoutine(WaitGuide());
    } else if (!waitCounter) {
        waitCounter = true;
        const bool lineHasMoved = isOnLastSegment && customer->customerIndex != IndexInLine();
        // If the line has already moved, the customer is about to walk on, so no trouble check is
        // made.
        if (!lineHasMoved && IsCallDue()) WaitTroubleCheck(customer->ZoneIndex());
        StartRoutine(LINE_WAIT, LineWait());
    }
}

// Holds for the one customer at the zone's check index, and only after the zone's timer has run
// its full time.
bool CustomerMovement::IsCallDue() const {
    if (!customer->IsLineUp() || customer->IsTableCustomer() || Game().IsEventStage()) return false;
    const TroubleManager& troubles = *Singletons::troubleManager();
    const int zone = customer->ZoneIndex();
    return customer->customerIndex == troubles.zoneWaitCounterTroubleCheckIndex.at(zone) &&
           troubles.zoneWaitCounterTroubleTimer.at(zone) >= troubles.waitCounterTroubleTime;
}

Routine CustomerMovement::LineWait() {
    const TroubleManager& troubles = *Singletons::troubleManager();
    const int zone = customer->ZoneIndex();
    // While the zone has a trouble, those who stand behind the check index get angry as they begin
    // to wait.
    if (customer->IsLineUp() && !customer->isTrouble && troubles.zoneHasWaitCounterTrouble.at(zone) &&
        troubles.zoneWaitCounterTroubleCheckIndex.at(zone) < customer->customerIndex)
        GetAngry();

    co_await WaitWhile([this] { return customer->customerIndex == IndexInLine(); });
    // The new place sets the delay: index 5 starts after 0.1 seconds, index 0 at once.
    co_await WaitForSeconds(static_cast<float>(IndexInLine()) * DELAY_PER_PLACE);
    customer->customerIndex = IndexInLine();
    const auto isHeldUp = [this] {
        // A customer that has left the line has index -1, which is raised to 0 here because the
        // length of a span cannot be negative.
        return std::ranges::any_of(Line().first(std::max(IndexInLine(), 0)),
                                   [](const Ref<Customer>& ahead) { return ahead->isTrouble; });
    };
    while (isHeldUp()) co_await NextFrame();

    AimAtPlace();
    // From here GetNextWaypoint may start the next wait.
    waitCounter = false;
    CalmDown();
}

void CustomerMovement::EndInPath() {
    inPathEnd = true;
    if (WalksAPath()) {
        // The end of a call can bring a customer to the front while it still counts as waiting.
        StopRoutine(LINE_WAIT);
        customer->wavepointIndex = 0;
        customer->TalkToCounter();
        return;
    }
    // A delivery customer gets here from MoveToDeliveryPoint with its agent still on. It faces the
    // first counter of its zone and orders at once.
    customer->navAgent->SetEnabled(false);
    customer->animator->SetBool(AnimHash::Run, false);
    transform->LookAt(Game().Objects().zoneCounters.at(customer->ZoneIndex()).at(0)->transform->Position());
    customer->PlaceOrder();
}

Routine CustomerMovement::WaitGuide() {
    // The customer may arrive before the guide has reached this step.
    co_await WaitUntil([] { return Guides().IsAt(GuideStep::Wait_Order); });
    Guides().Complete(GuideStep::Wait_Order);
}

Routine CustomerMovement::MoveToDeliveryPoint() {
    const std::vector<Ref<Transform>>& points = Game().curStage->deliveryCustomerDestination;
    // A zone without a point of its own uses the first: with a single point, zone 1 goes to point
    // 0.
    co_await WalkTo(points.at(customer->ZoneIndex() < Lists::Count(points) ? customer->ZoneIndex() : 0)->Position());
    EndInPath();
}

void CustomerMovement::SetOff(const Vec3& destination) {
    targetPos = destination;
    customer->navAgent->SetEnabled(true);
    customer->navAgent->SetDestination(destination);
    for (const AnimId pose : {AnimHash::Sit, AnimHash::SofaSit, AnimHash::BarSit, AnimHash::GroundSit})
        customer->animator->SetBool(pose, false);
    customer->animator->SetBool(AnimHash::Run, true);
}

// A disabled agent never counts as arrived, so a walk cannot end while the agent is off.
bool CustomerMovement::HasArrived() const {
    return customer->navAgent->IsEnabled() && customer->navAgent->RemainingDistance() < ARRIVAL_DISTANCE;
}

// The destination is taken by value, since the routine goes on after the caller's temporary is
// gone. The agent stays enabled at the end.
Routine CustomerMovement::WalkTo(Vec3 destination) {
    SetOff(destination);
    co_await WaitUntil([this] { return HasArrived(); });
    customer->animator->SetBool(AnimHash::Run, false);
}
