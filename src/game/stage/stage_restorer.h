#pragma once

#include "game/game_manager.h"

// Brings a freshly built stage to the state that its save record describes.
class StageRestorer : public GameArea {
public:
    using GameArea::GameArea;

    // Runs after the player is placed and the flow indices are reconciled. It may run again on a built stage.
    void LevelObjectSetting(bool rebuildUpgradeCountsOnLoad);
    bool IsStageRestored() const { return _game.curStage && _restoredStage == _game.curStage; }

private:
    void RestoreFlowObjects();
    void RestoreUpgradePads(bool showPlainObjects);
    void RestoreStock(const InstanceSaveData& record, int zone);
    void RestoreTables(const InstanceSaveData& record, int zone);
    void RestoreStations(const InstanceSaveData& record, int zone);
    void RestoreStageWideStock(const InstanceSaveData& record);
    void RestoreCarriedItems(const InstanceSaveData& record);
    void RestoreCrew();

    Ref<Stage> _restoredStage;
};
