#pragma once

#include "game/game_manager.h"

// Keeps the world map's pins and buttons in step with the running game.
class WorldMapEntry : public GameArea {
public:
    using GameArea::GameArea;

    // For the star reward that unlocks the map. `isLoadReward` is true when that is only applied again.
    void OpenWorldMapButton(bool isLoadReward);
    // Opens the stage after this one, or marks it new, once this one has the star level for it.
    void WorldMapOpenCheck(int stageIndex);
    // Once the next stage can be opened from the map: shows the way there, when nothing else needs the player.
    Routine PlayWorldMapTutorial();

    void MarkStageNew(int stageId);
    // Shows the reward pin of the stage that a switch leaves, and closes the map.
    void LeaveStage(int stageId);
    // Swaps the map's button and the event stage's exit.
    void ShowButtonsFor(bool isEventStage);
    void ShowButtonNewPin();
    void ShowStageOpened(int stageId);
    // Whether that is news to the map.
    bool ShowStageAvailable(int stageId);
};
