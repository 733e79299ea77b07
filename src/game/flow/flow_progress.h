#pragma once

#include <array>

#include "game/flow/flow_gates.h"
#include "game/game_manager.h"

struct Progress;

// Completes the current stage's flow steps as the player builds, and keeps its progress.
class FlowProgress : public GameArea {
public:
    using GameArea::GameArea;

    // Live copies of the current stage's record.
    std::vector<int> stageFlowIndex;
    float stageProgress = 0;
    // Of the older save format.
    int progressIndex = 0, expandStageProgressIndex = 0;
    std::array<int, 2> zoneProgressIndex{};

    Routine CheckFlow();
    // Works out the percentage, stores it, and offers the next stage once that is earned.
    void StageProgressCheck();
    // By the current stage's record.
    bool HasPassed(FlowGate gate);
    static bool HasPassed(const InstanceSaveData& record, FlowGate gate);

    // For an entry of a step's upgradeAreaObjects: counts one more upgrade for its facility, and says whether it shows.
    static void GrantUpgrade(const GameObject& pad);
    static bool IsOnOffer(const GameObject& pad);

private:
    bool TryCompleteNextStep(int flow);
    void Reveal(const Progress& step);
    void OfferNextStage();
};
