#pragma once

#include "ui/hud/ui_manager.h"

class HudButton;
class Slider;
class TextLabel;

// The cleaning robots' button and popup. The robots' charge runs down here, for as long as the button shows.
class CleanerHud : public Component {
public:
    static constexpr std::string_view TIMER_TWEEN_ID = "CleanerTimerTween";

    Ref<HudButton> button;
    Ref<Slider> cleanerPopupTimeGauge;
    Ref<TextLabel> cleanerPopupTimeGaugeText, cleanerPopupTimeText, cleanerLevelOverBalloonText;
    LINKS(button, cleanerPopupTimeGauge, cleanerPopupTimeGaugeText, cleanerPopupTimeText, cleanerLevelOverBalloonText)

    // These show and hide the robots too. `showButton` pops the button in.
    void OpenCleanerButton(bool showButton);
    void CloseCleanerButton();
    void CleanerButtonTimerRefresh();

    void CleanerUIOpen();
    void CleanerUIClose();

    void CleanerChargeAD();
    // The price button in front of this takes the jewels.
    void CleanerChargeJewel();
    // A bought charge first raises the robots' speed, and at its maximum the length of a charge.
    void CleanerChargeADReward();
    // 0 is the standard charge.
    void CleanerChargeReward(float seconds = 0);

private:
    Routine CleanerChargeUI();
    void ShowCharge(float share);
    void ShowTime(float seconds);
    void ShowBonus(int seconds);
};
