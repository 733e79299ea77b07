// How game code asks for ads.
#pragma once

#include "engine/core/event.h"
#include "services/ads/ad_placements.h"

NAMED_ENUM(EBannerPosition, Top, Bottom);

// A button or pad that pays for an ad goes through RewardedAd::Watch (ui/hud/rewarded_ad.h), which guards the screen.
namespace AdsHelper::RewardedVideo {

// Answers once, with whether the reward was earned; within the call when no ad is ready.
void Show(std::string placement, std::string_view extInfo, Callback<bool> doneCallback);
bool IsAdReady();

}  // namespace AdsHelper::RewardedVideo

namespace AdsHelper::Interstitial {

// Answers once when it is over, shown or not.
void Show(EPlacement placement, Callback<> doneCallback);
void ShowWithProb(EPlacement placement, std::string_view probKey, Callback<> doneCallback);
bool IsAdReady();
bool HasNoAds();
void SetHasNoAds(bool hasNoAds);
bool ShouldSkipByLowMemory();

}  // namespace AdsHelper::Interstitial

namespace AdsHelper::Banner {

// Only the first call of a run counts.
void Load(EBannerPosition bannerPosition);
void Show();
void Hide();
bool IsLoaded();
bool IsVisibled();

}  // namespace AdsHelper::Banner

// The ad that greets a player who comes back to the app.
namespace AdsHelper_Paused {

enum class ELockPlacement { None = 0, AdsInterstitial = 1, AdsRewardedVideo = 2, InAppPurchase = 4 };

void Init();
// It stays away while any lock is held.
void SetLock(ELockPlacement placement, bool lockStatus);

}  // namespace AdsHelper_Paused
