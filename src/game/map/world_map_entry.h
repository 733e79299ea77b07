#pragma once

#include "game/game_manager.h"

// Keeps the world map's pins and buttons in step with the running game.
class WorldMapEntry : public GameArea {
public:
    using GameArea::GameArea;

    void MarkStageNew(int stageId);
    // Shows the reward pin of the stage that a switch leaves, and closes the map.
    void LeaveStage(int stageId);
    // Swaps the map's button and the event stage's exit.
    void ShowButtonsFor(bool isEventStage);
    // For the star levels that unlock the map, and the next stage.
    void OpenWorldMapButton(bool isLoadReward);
    void ShowButtonNewPin();
    void ShowStageOpened(int stageId);
    // Whether that is news to the map.
    bool ShowStageAvailable(int stageId);
};
