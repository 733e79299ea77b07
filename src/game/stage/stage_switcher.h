#pragma once

#include "game/game_manager.h"

// Replaces the running stage by another, behind the door transition.
class StageSwitcher : public GameArea {
public:
    using GameArea::GameArea;

    // Does nothing for the current stage, one without a template, or while a switch runs.
    void StageChange(int stageId);
    void StageChangeToPhoneOrder();

private:
    Routine StageChangeCoroutine(int stageId);
    void CloseStage(int stageId);
    void TearDown();
    void PrepareHud(int stageId);
    void Build(int stageId);
    void Resume();
    void HandOver(int stageId);
    Routine PrevStageDestory(Ref<Stage> stage);

    bool _isSwitching = false, _isStageChangeToPhoneOrder = false;
    Ref<Stage> _prevStage;
};
