/*
 * Runs a cleaning robot while its object is enabled. Enabling it works out its zone, takes the
 * current speed, announces it to the HUD and starts a routine that steps the state machine once a
 * frame. Disabling it stops that routine and gives up the table it had claimed.
 */
#include "world/workers/cleaner.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/session/one_time_flags.h"
#include "game/session/upgrade_levels.h"
#include "game/stage/stage.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "world/customers/dining/table.h"
#include "world/player/effects/particle_balloon.h"
#include "world/workers/cleaner_area.h"

namespace {

// The HUD's button has popped in once.
constexpr OneTimeFlag FIRST_OPEN{"FirstOpen"};

}  // namespace

void Cleaner::Awake() {
    cleanerInitPosition = transform->Position();
    cleanerInitRotation = transform->Rotation();
}

void Cleaner::OnEnable() {
    const std::vector<Ref<Cleaner>>& robots = Game().curStage->cleaner;
    // The place in the stage's list decides the zone: the robot at index 1 gets the zone of value
    // 1. One that is not found among the first ZONE_COUNT keeps the zone it had.
    for (int index = 0; index < ZONE_COUNT && index < std::ssize(robots); ++index)
        if (robots[index] == this) zone = static_cast<Zone>(index);
    thisAgent->speed = Game().Levels().GetCleanerMoveSpeed();

    const bool isFirstOpen = Game().StageId() == 0 && !FIRST_OPEN.IsSet();
    if (isFirstOpen) FIRST_OPEN.Set();
    Hud().Cleaning().OpenCleanerButton(isFirstOpen);

    if (cleanerArea) cleanerArea->ChargeGaugeStart();
    StartRoutine("UpdateCoroutine", UpdateCoroutine());
    for (const Ref<ParticleBalloon>& effect : {footFx1, footFx2})
        if (effect) effect->Play();
}

void Cleaner::OnDisable() {
    // The routine stops first, so that no further state step runs once the table is let go.
    StopAllRoutines();
    ReleaseTable();
}

Routine Cleaner::UpdateCoroutine() {
    // Each enabling starts again from Wait, whatever state the last disabling cut short.
    thisStateMachine.SetCurrentState(Cleaner_State::Wait);
    while (true) {
        thisStateMachine.Update();
        co_await NextFrame();
    }
}

void Cleaner::Charge() {
    thisAgent->speed = Game().Levels().GetCleanerMoveSpeed();
    if (cleanerArea && cleanerArea->gameObject->ActiveInHierarchy()) cleanerArea->Charge();
}

void Cleaner::ShowCharged(bool isCharged) { thisMeshFilter->mesh = cleanerMeshes[isCharged ? 0 : 1]; }

// The flag is shared with the workers, and whoever lets go last clears it.
void Cleaner::ReleaseTable() {
    // Emptying the target first makes a second call harmless.
    const Ref<Table> table = std::exchange(targetTable, {});
    // A table that now names another cleaner keeps that claim.
    if (!table || table->cleanerTarget != this) return;
    table->cleanerTarget = {};
    if (!table->workerTarget) table->workerCleanEnter = false;
}
