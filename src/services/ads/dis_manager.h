#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

// What the interval interstitials need of the game.
class DISContext {
public:
    virtual ~DISContext() = default;

    virtual bool IsEnableInterstitial() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void TryShowInterstitial(Callback<> doneCallback) = 0;
    virtual void RequestRewardDistribution(int rewardAmount) = 0;
    virtual std::string GetPopupViewPrefabPath() const = 0;
    virtual bool AutoInterstitialExposure() const = 0;
};

// Interstitials that a popup of their own announces and rewards.
namespace DISManager {

void Init(std::unique_ptr<DISContext> context, bool showsDebugLog);
void Start();
// Holds the countdown to the next one.
void SetPaused(bool isPaused);
bool EnablePopup();

}  // namespace DISManager
