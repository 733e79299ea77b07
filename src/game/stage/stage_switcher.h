#pragma once

#include "game/game_manager.h"

// Replaces the running stage by another, behind the door transition.
class StageSwitcher : public GameArea {
public:
    using GameArea::GameArea;

    // Refuses the current stage, one without a template, and any while a switch runs.
    bool StageChange(int stageId);
    void StageChangeToPhoneOrder();

private:
    Routine StageChangeCoroutine(int stageId);
    void CloseStage(int stageId);
    void StopStage();
    void TearDown();
    void PrepareHud(int stageId);
    void Build(int stageId);
    void CallWorkers();
    void Resume();
    void HandOver(int stageId);
    Routine PrevStageDestory(Ref<Stage> stage);

    bool _isSwitching = false, _isStageChangeToPhoneOrder = false;
};
