/*
 * Drives a cleaning robot between its dock and the dirty tables of its zone. Idle picks a table
 * and links it with the robot, then the robot drives there, clears it, and either looks again or
 * heads home to park until there is charge. Each state runs one routine whose last act is a change
 * of state, while a watch may cut idling or the drive to a table short. The state objects hold
 * only function pointers, so robots share them and all progress lives in the Cleaner.
 */
#include "engine/tween/tweens.h"
#include "features/boosts/boost_state.h"
#include "game/stage/stage_object_lists.h"
#include "world/customers/dining/table.h"
#include "world/workers/cleaner.h"
#include "world/workers/cups.h"
#include "world/workers/walking.h"

namespace {

constexpr float SETTLE_SECONDS = 0.5f, THINK_SECONDS = 0.1f, LINGER_SECONDS = 0.5f, PAUSE_SECONDS = 0.3f;
constexpr float CLEAN_READY_CHECK_INTERVAL = 0.15f;
constexpr Vec3 INTAKE_OFFSET{0, 1, 0};

// One routine, which ends by changing to another state, and a watch that may do so sooner.
class CleanerState final : public State<Cleaner> {
public:
    // The routine takes its Ref by value because a coroutine keeps its parameters in its own
    // frame, where they outlast each wait.
    explicit constexpr CleanerState(Routine (*run)(Ref<Cleaner>), void (*watch)(Cleaner&) = nullptr)
        : _run(run), _watch(watch) {}

    void Enter(Cleaner& cleaner) const override { cleaner.StartRoutine(ROUTINE, _run(cleaner)); }
    void Excute(Cleaner& cleaner) const override {
        if (_watch) _watch(cleaner);
    }
    // A watch can leave a state in the middle of its routine, so both the routine and the path it
    // set are dropped here. Otherwise the old drive would go on under the next state.
    void Exit(Cleaner& cleaner) const override {
        cleaner.StopRoutine(ROUTINE);
        cleaner.thisAgent->ResetPath();
    }

private:
    static constexpr std::string_view ROUTINE = "StateCoroutine";

    Routine (*_run)(Ref<Cleaner>);
    void (*_watch)(Cleaner&);
};

bool HasCharge() { return Game().Boosts().Cur().cleanerChargeTimer > 0; }

bool IsAt(const Cleaner& cleaner, Vec3 point) {
    return Walking::SqrDistance(cleaner, point) <= Walking::ARRIVAL_DISTANCE * Walking::ARRIVAL_DISTANCE;
}

// The nearest dirty table of its zone that the player is not seeing to.
Ref<Table> FindTable(const Cleaner& cleaner) {
    Ref<Table> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<Table>& table : Game().Objects().zoneTables[ToInt(cleaner.zone)]) {
        const float distance = Walking::SqrDistance(cleaner, table->transform->Position());
        // Neither a robot's nor a worker's claim is looked at here, so a claimed table can be
        // chosen. CleanTableCoroutine tests on arrival whether work has begun on it.
        if (!Cups::IsDirty(*table) || table->playerCleanEnter || distance >= best) continue;
        nearest = table;
        best = distance;
    }
    return nearest;
}

bool CleanReady(const Cleaner& cleaner) { return HasCharge() && FindTable(cleaner); }

// Lets go of its table, and looks for the next or drives home.
void MoveOn(Cleaner& cleaner) {
    cleaner.ReleaseTable();
    // Without charge CleanReady is false, so a robot that has run dry is sent home even if tables
    // are dirty.
    cleaner.thisStateMachine.ChangeState(CleanReady(cleaner) ? Cleaner_State::Idle : Cleaner_State::MoveToCharge);
}

Routine Park(Ref<Cleaner> cleaner) {
    // The agent is off while tweens move the robot onto its dock, so that the two do not both
    // steer the transform.
    cleaner->thisAgent->SetEnabled(false);
    Tweens::Move(cleaner->transform, cleaner->cleanerInitPosition, SETTLE_SECONDS);
    Tweens::Rotate(cleaner->transform, cleaner->cleanerInitRotation, SETTLE_SECONDS);
    cleaner->garbage->SetActive(false);
    cleaner->ShowCharged(HasCharge());
    co_await WaitForSeconds(SETTLE_SECONDS);
    // Asked anew, since the charge may have run out or come in while the robot settled.
    if (!HasCharge()) {
        cleaner->ShowCharged(false);
        co_await WaitUntil(HasCharge);
    }
    cleaner->ShowCharged(true);
    // Switched on before the state changes, because Exit resets the agent's path and the next
    // drive needs it.
    cleaner->thisAgent->SetEnabled(true);
    cleaner->thisStateMachine.ChangeState(Cleaner_State::Idle);
}

Routine IdleCoroutine(Ref<Cleaner> cleaner) {
    do {
        co_await WaitForSeconds(THINK_SECONDS);
        if (const Ref<Table> table = FindTable(*cleaner)) {
            // Both links are set before the change of state: DriveToTable and WatchTable use
            // targetTable at once, and cleanerTarget keeps workers from choosing this table.
            cleaner->targetTable = table;
            table->cleanerTarget = cleaner;
            co_return cleaner->thisStateMachine.ChangeState(Cleaner_State::MoveToTable);
        }
        co_await WaitForSeconds(LINGER_SECONDS);
    } while (IsAt(*cleaner, cleaner->cleanerInitPosition));
    cleaner->thisStateMachine.ChangeState(Cleaner_State::MoveToCharge);
}

void WatchCharge(Cleaner& cleaner) {
    if (!HasCharge()) MoveOn(cleaner);
}

Routine DriveToTable(Ref<Cleaner> cleaner) {
    Walking::Start(*cleaner->thisAgent, cleaner->targetTable->transform->Position());
    co_await Walking::Arrival(cleaner->thisAgent);
    cleaner->thisStateMachine.ChangeState(Cleaner_State::CleanTable);
}

void WatchTable(Cleaner& cleaner) {
    if (!HasCharge() || !Cups::IsDirty(*cleaner.targetTable)) MoveOn(cleaner);
}

// A table once begun is finished, with or without charge.
Routine CleanTableCoroutine(Ref<Cleaner> cleaner) {
    const Ref<Table> table = cleaner->targetTable;
    // The player or a worker may have begun here during the drive. The robot then leaves the table
    // to them and moves on.
    if (Cups::IsDirty(*table) && !table->playerCleanEnter && !table->workerCleanEnter) {
        co_await Cups::ClearTable(table, [cleaner](const Ref<Item>& cup, int left) {
            Cups::Discard(cup, cleaner->itemParent->Position() + INTAKE_OFFSET);
            if (left == 0) cleaner->garbage->SetActive(true);
        });
        co_await WaitForSeconds(PAUSE_SECONDS);
    }
    MoveOn(*cleaner);
}

Routine DriveHome(Ref<Cleaner> cleaner) {
    Walking::Start(*cleaner->thisAgent, cleaner->cleanerInitPosition);
    for (float sinceCheck = 0; !Walking::HasArrived(*cleaner->thisAgent); sinceCheck += Time::Delta()) {
        // The search goes through the zone's tables, so it is not made every frame. With frames of
        // 0.04 s it runs on the fourth, at 0.16 s.
        if (sinceCheck >= CLEAN_READY_CHECK_INTERVAL) {
            if (CleanReady(*cleaner)) co_return cleaner->thisStateMachine.ChangeState(Cleaner_State::Idle);
            sinceCheck = 0;
        }
        co_await NextFrame();
    }
    cleaner->thisStateMachine.ChangeState(Cleaner_State::Wait);
}

constexpr CleanerState WAIT(Park), IDLE(IdleCoroutine, WatchCharge), MOVE_TO_TABLE(DriveToTable, WatchTable),
    CLEAN_TABLE(CleanTableCoroutine), MOVE_TO_CHARGE(DriveHome);

}  // namespace

const State<Cleaner>& Cleaner_State::Wait = WAIT;
const State<Cleaner>& Cleaner_State::Idle = IDLE;
const State<Cleaner>& Cleaner_State::MoveToTable = MOVE_TO_TABLE;
const State<Cleaner>& Cleaner_State::CleanTable = CLEAN_TABLE;
const State<Cleaner>& Cleaner_State::MoveToCharge = MOVE_TO_CHARGE;
