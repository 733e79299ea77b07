#pragma once

#include "ui/hud/ui_manager.h"

class Image;
class TextLabel;

// Announces an interstitial with a countdown or a notice, once the player is not busy, and then shows it.
class InterstitialCountdown : public Component {
public:
    static constexpr float INTERSTITIAL_COUNTDOWN = 3.5f, INTERSTITIAL_COUNTDOWN_FLOW = 0.5f;

    Ref<GameObject> interstitialReadyUI;
    Ref<Image> interstitialReadyGauge;
    Ref<TextLabel> interstitialReadyText;
    LINKS(interstitialReadyUI, interstitialReadyGauge, interstitialReadyText)

    // Requests of this run, counted round from 0 to 9.
    int interstitialCount = 0;
    bool firstInterstitial = true;

    // `doneCallback` runs whether or not an ad was shown.
    Routine OpenInterstitial(bool isFirst, Callback<> doneCallback);
    Routine ShowInterstitialGauge();
    void CloseInterstitialPopup();

private:
    Routine OpenInterstitialCoroutine(bool isFirst, Callback<> doneCallback);
    Routine CountDown();
    void ShowInterstitial(bool isFirst, Callback<> doneCallback);
    Routine InterstitialCallbackCoroutine(bool isFirst);
};
