#pragma once

#include "game/game_manager.h"

// Decides when the game is far enough along, and calm enough, for interstitials and the banner.
class AdGateKeeper : public GameArea {
public:
    using GameArea::GameArea;

    // Whether the early game is over. Once true, it stays so for the run.
    bool CheckInterstitialTime();
    bool InterstitialReady();
    bool IsNoBanner() const;
    void ShowInterstitialAds(Callback<> doneCallback);
    // Starts the routine "WaitShowBanner", unless the player has bought the banner away.
    void StartBanner();
    void StartIntervalInterstitials();

private:
    Routine WaitShowBanner();

    bool _enableInterstitialCoroutine = false;
};
