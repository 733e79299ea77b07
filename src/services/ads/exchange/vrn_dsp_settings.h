#pragma once

#include <string>

// The app's ids with the ad exchange. Without a key the exchange is not used.
struct VrnDspSettings {
    static constexpr char ResourcesPath[] = "Varnholt/VrnDspSettings";

    std::string sdkKey;
    std::string interstitialUnitAndroid, interstitialUnitIOS;
    std::string rewardedUnitAndroid, rewardedUnitIOS;

    const std::string& InterstitialUnitId() const { return interstitialUnitAndroid; }
    const std::string& RewardedUnitId() const { return rewardedUnitAndroid; }
};
