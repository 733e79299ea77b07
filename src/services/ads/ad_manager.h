#pragma once

#include "services/ads/ad_adapter.h"

// The one way to the ad networks: it owns the adapters and applies the display rules. Game code asks through AdsHelper.
// Before Init every show fails within the call; afterwards results come from the manager's own update.
namespace AdManager {

using RevenuePaidListener = Event<const RevenuePaidInfo&>;

void Init(Callback<> doneCallback);
bool& Enable();
// Whether an interstitial may greet a player who comes back.
bool& EnablePauseAd();
RevenuePaidListener& OnRevenuePaid();
void InvokeRevenuePaid(const RevenuePaidInfo& info);
// Raised as a rewarded ad leaves the screen, which may be a while before its result comes.
Event<>& OnRewardedAdClosed();
// The table's row, else what was fetched, else empty.
std::string GetRemoteConfigValue(std::string_view key);

bool IsRewardedAdReady();
// Only the latest caller of each format hears the result.
void ShowRewardedVideo(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded, float timeOut);
void ShowHighestRevenueAd(Callback<Code> callback, const std::string& placement, bool waitUntilLoaded, float timeOut);

bool IsInterstitialReady();
void LoadInterstitial();
// It waits five seconds at most.
void ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded);
// Shows one if InterstitialRules allow it.
void ShowInterstitialByCondition(Callback<bool> callback, std::string placement, bool checkInterstitial);
void CancelInterstitial();
void HideInterstitial();

void LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth = {});
void ShowBanner();
void HideBanner();
bool IsVisibleBanner();

bool IsMRECReady();
void ShowMREC();
void HideMREC();

}  // namespace AdManager
