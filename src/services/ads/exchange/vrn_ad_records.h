// What the ad exchange's events carry.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"

NAMED_ENUM(VRNAdErrorCode, Unknown = 0, NotInitialized = 1000, SdkInitFailed, NoFill = 2000, LoadFailed, NetworkError,
           InvalidBidResponse, CreativeLoadFailed, AdNotReady = 3000, AdExpired, AdAlreadyShowing, NoDisplayContext,
           ShowWatchdogTimeout);

namespace VRNAdFormat {

inline constexpr char Interstitial[] = "interstitial", Rewarded[] = "rewarded", Banner[] = "banner";

// Another service's name for a format as one of the three, or else in lower case.
std::string Normalize(std::string_view raw);

}  // namespace VRNAdFormat

struct VRNNativeEvent {
    std::string Event, AdId, CreativeId;
    int64_t RevenueMicroUsd = 0, ExpectedRevenueMicroUsd = 0;
    std::string RevenuePrecision, DspName, CountryCode, Error;
    int ErrorCode = 0;
};

struct VRNAdError {
    VRNAdErrorCode Code = VRNAdErrorCode::Unknown;
    std::string Message;

    static VRNAdError From(const VRNNativeEvent& event);
    std::string ToString() const;
};

// One impression.
struct VRNAdInfo {
    std::string AdUnitId, AdFormat, AdId;
    int64_t RevenueMicroUsd = 0, ExpectedRevenueMicroUsd = 0;
    std::string CreativeId, Network, RevenuePrecision, DspName, NetworkPlacement, CountryCode, Placement;

    // In US dollars, for this impression and for a thousand like it.
    double Revenue() const { return static_cast<double>(RevenueMicroUsd) / 1e6; }
    double ExpectedRevenue() const { return static_cast<double>(ExpectedRevenueMicroUsd) / 1e6; }
    double RevenueCpm() const { return static_cast<double>(RevenueMicroUsd) / 1e3; }
    double ExpectedRevenueCpm() const { return static_cast<double>(ExpectedRevenueMicroUsd) / 1e3; }
    std::string ToString() const;
};

struct VRNReward {
    std::string Name;
    int Amount = 0;

    std::string ToString() const;
};
