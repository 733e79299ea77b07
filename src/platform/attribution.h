#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

// The service that tells which campaign brought the player. Its events go through AnalyticsServices::attribution.
class Attribution {
public:
    struct Settings {
        std::string devKey, appId;
        bool isDebug = false, collectsConsentData = false;
        std::map<std::string, std::string> additionalData;
    };

    struct Listener {
        // The conversion data is the text of a JSON object.
        Callback<std::string> onConversionDataSuccess, onConversionDataFail;
        Callback<std::string> onAppOpenAttribution, onAppOpenAttributionFailure;
        Callback<std::string> requestResponseReceived, inAppResponseReceived, onDeepLinking;
    };

    struct AdvertisingId {
        std::string id;
        bool isLimitAdTrackingEnabled = false;
        // Empty on success.
        std::string error;
    };

    virtual ~Attribution() = default;

    virtual void Init(Settings settings, Listener listener) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual void Start() = 0;
    // The service's own id for this installation.
    virtual std::string AttributionId() const = 0;
    virtual void ReadAdvertisingId(Callback<AdvertisingId> done) = 0;
    virtual void DebugLog(std::string_view label, std::string_view text) = 0;
};
