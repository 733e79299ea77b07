/*
 * Runs each walk as one named routine that switches the agent on, polls the distance left and
 * switches it off again.
 */
#include "world/player/cut_scenes/direction_character.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "framework/motion/anim_hash.h"

void DirectionCharacter::Move(Vec3 targetPosition, Callback<> endAction) {
    // A new walk replaces the one under way, whose end action then does not run.
    StopRoutine("Moving");
    StartRoutine("Moving", Moving(targetPosition, std::move(endAction)));
}

Routine DirectionCharacter::Moving(Vec3 targetPosition, Callback<> endAction) {
    constexpr float ARRIVAL_DISTANCE = 1;
    agent->SetEnabled(true);
    agent->SetDestination(targetPosition);
    thisAnimator->SetBool(AnimHash::Run, true);
    thisAnimator->SetFloat(AnimHash::Carry, 1);
    co_await WaitUntil([this] { return agent->RemainingDistance() < ARRIVAL_DISTANCE; });
    agent->SetEnabled(false);
    thisAnimator->SetBool(AnimHash::Run, false);
    // Comes last, so that the action finds the agent off and the run ended.
    endAction();
}
