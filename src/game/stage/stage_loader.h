#pragma once

#include "game/game_manager.h"

// Builds the catalogue's current stage from its template, its tables and its save record.
class StageLoader : public GameArea {
public:
    using GameArea::GameArea;

    // These two log what goes wrong and give false.
    bool SetStageObjects();
    bool PlayerSetting();
    void TrySendStartLevelFirst(int stageId);
    // Puts the player back at the stage's start.
    void PlayerEscape();

private:
    void LoadStageObject(int stageId);
    void CopyRecord(const InstanceSaveData& record);
};
