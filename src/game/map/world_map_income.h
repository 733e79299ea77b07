#pragma once

#include "engine/ui/event_system.h"

class Image;
class TextLabel;
class WorldMapStage;

// Shows the income that waits in the other stages: over each building, and beside the HUD's map button.
class WorldMapIncome : public Component {
public:
    Ref<GameObject> worldMapButtonRewardBalloon;
    Ref<Image> worldMapButtonRewardBalloonIcon;
    Ref<TextLabel> worldMapButtonRewardBalloonText;
    LINKS(worldMapButtonRewardBalloon, worldMapButtonRewardBalloonIcon, worldMapButtonRewardBalloonText)

    void OnDisable() override;

    // Brings every balloon up to date, whether the map shows or not.
    void WorldMapRewardInit();
    // Sets the gauges of the other stages going, until the map closes.
    void OfflineRewardRefresh();
    // Claims a stage's income.
    void GetStagePopupOfflineReward(int stageId);

private:
    Routine RunGauge(Ref<WorldMapStage> stage);
    void FillGauge(const Ref<WorldMapStage>& stage);
    void OfflineRewardGauge(const Ref<WorldMapStage>& stage);
    void ShowTotal(int total);
};

// Makes a building's balloon claim its income at a tap.
class WorldMapOfflineReward : public Component, public PressHandler {
public:
    int stageIndex = 0;

    void OnPointerClick(PointerEvent& event) override;
};
