#pragma once

#include "engine/core/date_time.h"

// The remote rules for how often an interstitial may show.
namespace InterstitialRules {

// A request that gets as far as the count is counted, even when it is refused. With `checkInterstitial` false only the
// main switch matters.
bool CheckInterstitial(int stage, bool checkInterstitial);
bool IsFirstInterstitial();
void SetToNotFirstInterstitial();
bool IsIntervalOver();
float RemainingInterstitialCooltime();

// Moves User::LastAdTime when a rewarded ad closes: the interval starts afresh, or by "style A" it is cut to a short
// one when more than half of it had passed, and otherwise only stands still for the ad.
void UpdateLastAdTimeAfterRewarded(DateTime displayStartTime);

}  // namespace InterstitialRules
