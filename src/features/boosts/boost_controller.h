#pragma once

#include "game/game_manager.h"

// Starts, counts down and ends the timed boosts, and shows them on the characters.
class BoostController : public GameArea {
public:
    using GameArea::GameArea;

    Routine BoostRefresh();
    void SetBoostObject();
    void StageBoostCheck();
    void HideWorkerBoostButtons();
    void WorkerMoveSpeedChange();
    void SkinWorkerEmployCheck();
    void DecorationWorkerEmployCheck();
};
