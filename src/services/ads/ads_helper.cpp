#include "services/ads/ads_helper.h"

namespace AdsHelper {

void RewardedVideo::Show(std::string, std::string_view, Callback<bool> doneCallback) {
    NotBuiltYet("RewardedVideo::Show");
    doneCallback(false);
}

bool RewardedVideo::IsAdReady() { return NotBuiltYet("RewardedVideo::IsAdReady"), false; }

void Interstitial::Show(EPlacement, Callback<> doneCallback) {
    NotBuiltYet("Interstitial::Show");
    doneCallback();
}

bool Interstitial::IsAdReady() { return NotBuiltYet("Interstitial::IsAdReady"), false; }
bool Interstitial::HasNoAds() { return NotBuiltYet("Interstitial::HasNoAds"), false; }
void Interstitial::SetHasNoAds(bool) { NotBuiltYet("Interstitial::SetHasNoAds"); }
bool Interstitial::ShouldSkipByLowMemory() { return NotBuiltYet("Interstitial::ShouldSkipByLowMemory"), false; }

void Banner::Load(EBannerPosition) { NotBuiltYet("Banner::Load"); }
void Banner::Show() { NotBuiltYet("Banner::Show"); }
void Banner::Hide() { NotBuiltYet("Banner::Hide"); }
bool Banner::IsLoaded() { return NotBuiltYet("Banner::IsLoaded"), false; }
bool Banner::IsVisibled() { return NotBuiltYet("Banner::IsVisibled"), false; }

}  // namespace AdsHelper

void AdsHelper_Paused::Init() { NotBuiltYet("AdsHelper_Paused::Init"); }
void AdsHelper_Paused::SetLock(ELockPlacement, bool) { NotBuiltYet("AdsHelper_Paused::SetLock"); }
