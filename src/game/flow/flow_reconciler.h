#pragma once

#include <span>

#include "game/game_manager.h"

// Makes saved flow steps agree with the stages as they are now. A record may count its steps by zone, as older versions
// did, or an update may have changed a stage's flows; either way as many steps as were done are applied again in order.
class FlowReconciler : public GameArea {
public:
    using GameArea::GameArea;

    // The current stage, once it is built and before its facilities are restored.
    void ProgressToFlow();
    // All other stages, in the background.
    void ProgressToFlowTotal();
    // Makes that many steps of the current stage done: their facilities are put into their built state and the star
    // experience is counted afresh. Save before restoring the stage.
    void ProgressChange(int goalFlowIndex);

    // Whether the record lacks one of these flows or has passed the end of one.
    static bool IsStageFlowChanged(std::span<const int> flowLengths, const InstanceSaveData& data);
    // The flow indices after that many steps, flow 0 first.
    static std::vector<int> DistributeStageFlowIndex(std::span<const int> flowLengths, int goalFlowIndex);

private:
    bool TakeFirstVisit(InstanceSaveData& data);
    Routine CO_StageProgressToFlow(int stageId);
    void ApplyStageProgressToFlow(const Stage& stage, InstanceSaveData& data);
    void BeginStageFlowLoad();
    void EndStageFlowLoad();

    int _stageFlowLoadCount = 0;
    bool _stageFlowSaveDirty = false;
};
