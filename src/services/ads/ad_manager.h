#pragma once

#include "engine/core/event.h"

// Loads and shows ads by the display rules.
namespace AdManager {

void Init(Callback<> done);
bool EnablePauseAd();
bool IsInterstitialReady();
void ShowInterstitialByCondition(Callback<> callback, std::string_view placement, bool checkInterstitial);

}  // namespace AdManager
