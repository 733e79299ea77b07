/*
 * Handles the board light, the station's own worker and both ends of a hired worker's shift.
 * TakePost switches the worker's navigation off and LeavePost switches it on again, so each shift
 * needs both.
 */
#include "world/stations/staffed_station.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "framework/motion/anim_hash.h"
#include "game/game_manager.h"
#include "world/workers/worker.h"

namespace {

constexpr float TURN_SECONDS = 0.2f;
constexpr Vec3 MAIN_GUIDE_ANGLES{45, 45, 0}, EVENT_GUIDE_ANGLES{45, 135, 0};

}  // namespace

void StaffedStation::Employ() {
    workerObject->SetActive(true);
    LightBoard(true);
}

void StaffedStation::LightBoard(bool on) { sellBoardAnimator->SetBool(AnimHash::On, on); }

bool StaffedStation::IsBoardLit() const { return sellBoardAnimator->GetBool(AnimHash::On); }

void StaffedStation::TurnGuideToCamera() {
    if (!storageGuideObject) return;
    storageGuideObject->transform->SetEulerAngles(Game().IsEventStage() ? EVENT_GUIDE_ANGLES : MAIN_GUIDE_ANGLES);
}

void StaffedStation::TakePost(Worker& worker, const Transform& station) {
    LightBoard(true);
    // Off before the move, so that navigation does not steer the worker away from the board.
    worker.thisAgent->SetEnabled(false);
    worker.transform->SetPosition(sellBoard->transform->Position());
    // The target takes the worker's own height, so he turns without tilting.
    Tweens::LookAt(worker.transform, WithY(station.Position(), worker.transform->Position().y), TURN_SECONDS);
}

void StaffedStation::LeavePost(Worker& worker, bool isPlayerWorking) {
    // The board stays lit for a player or own worker who carries on.
    if (!isPlayerWorking && !HasOwnWorker()) LightBoard(false);
    worker.thisAnimator->SetBool(AnimHash::Work, false);
    worker.thisAgent->SetEnabled(true);
}
