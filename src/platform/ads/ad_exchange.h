#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/enum.h"

// The names are those in the exchange's events, such as "OnRewardedLoaded".
NAMED_ENUM(ExchangeFormat, Interstitial, Rewarded, Banner);

// The native library of the makers' own ad exchange. It knows each ad by an instance id that the caller makes up.
class AdExchange {
public:
    using Text = const std::string&;
    // Takes one event as JSON, on any thread.
    using NativeCallback = std::function<void(std::string json)>;

    // The consent strings are empty when there are none.
    struct Privacy {
        bool hasUserConsent = false, isAgeRestrictedUser = false, isDoNotSell = false;
        std::string tcfConsentString, usPrivacyString;
    };

    // An ad that the mediation showed.
    struct Impression {
        double revenue = 0;
        std::string adUnitId, adFormat, mediationNetworkName, countryCode, mediationAdUnit, mediationCreativeId,
            mediationDspName, mediationNetworkPlacement, mediationRevenuePrecision;
    };

    virtual ~AdExchange() = default;

    virtual void SetCallback(NativeCallback callback) = 0;
    virtual void SetPrivacy(const Privacy& privacy) = 0;
    // An empty address means the library's own.
    virtual void Initialize(Text sdkKey, Text serverURL) = 0;

    virtual void Load(ExchangeFormat format, Text instanceId, Text adUnitId) = 0;
    virtual bool IsReady(Text instanceId) const = 0;
    // A reward is reported before the ad is reported hidden.
    virtual void Show(Text instanceId, Text placement) = 0;
    // Of any format.
    virtual void Destroy(Text instanceId) = 0;

    // The position is 0 for the top and 1 for the bottom.
    virtual void CreateBanner(Text instanceId, Text adUnitId, bool isMrec, int position, Text placement) = 0;
    virtual void SetBannerShown(Text instanceId, bool shown) = 0;

    virtual void NotifyShowWatchdogTimeout(Text instanceId, Text adUnitId, Text adFormat, Text phase,
                                           int64_t elapsedMs) = 0;
    virtual void TrackILRD(const Impression& impression) = 0;
};
