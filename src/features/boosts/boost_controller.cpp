#include "features/boosts/boost_controller.h"

BoostController& GameManager::BoostControl() { return Own(_boostControl); }

Routine BoostController::BoostRefresh() {
    NotBuiltYet("BoostController::BoostRefresh");
    co_return;
}
void BoostController::SetBoostObject() { NotBuiltYet("BoostController::SetBoostObject"); }
void BoostController::StageBoostCheck() { NotBuiltYet("BoostController::StageBoostCheck"); }
void BoostController::HideWorkerBoostButtons() { NotBuiltYet("BoostController::HideWorkerBoostButtons"); }
void BoostController::WorkerMoveSpeedChange() { NotBuiltYet("BoostController::WorkerMoveSpeedChange"); }
void BoostController::SkinWorkerEmployCheck() { NotBuiltYet("BoostController::SkinWorkerEmployCheck"); }
void BoostController::DecorationWorkerEmployCheck() { NotBuiltYet("BoostController::DecorationWorkerEmployCheck"); }
