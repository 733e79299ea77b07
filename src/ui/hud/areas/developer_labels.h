#pragma once

#include "ui/hud/ui_manager.h"

class TextLabel;

// The labels of the cheat panel. Each is optional, and is filled only in developer builds.
class DeveloperLabels : public Component {
public:
    Ref<TextLabel> cheatKeyInterstitialText, cheatKeyDayText, cheatKeyBrightDataDayText, cheatNoRVText, cheatNoAdsText;

    void Start() override;

    void IntersticialCheatInit();
    void DayCheatInit(int cheatDay);
    void BrightDataDayCheatInit(int daysFromToday);
};
