#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"

NAMED_ENUM(MediationFormat, Interstitial, Rewarded, Banner, MRec);
NAMED_ENUM(AdViewPosition, TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight);

// The networks that were asked for one ad, in order.
struct AdWaterfall {
    enum class LoadState { NotAttempted, Loaded, Failed };
    struct Response {
        LoadState state;
        std::string networkName;
        int64_t latencyMilliseconds = 0;
    };

    std::string name, testName;
    int64_t latencyMilliseconds = 0;
    std::vector<Response> responses;
};

struct AdInfo {
    std::string adUnitId, adFormat, placement;
    std::string networkName, networkPlacement, creativeId, dspName;
    // In US dollars; negative when it is not known.
    double revenue = -1;
    std::string revenuePrecision;
    std::optional<AdWaterfall> waterfall;
};

struct AdError {
    int code = 0;
    std::string codeName, message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Holds the auction among the ad networks and draws the winner. Events come on a later frame, on the main thread.
class AdMediation {
public:
    using Text = const std::string&;

    struct Events {
        Event<const AdInfo&> loaded, displayed, hidden, clicked, revenuePaid;
        // With the ad unit's id.
        Event<Text, const AdError&> loadFailed;
        Event<const AdInfo&, const AdError&> displayFailed;
        // No later than half a second after `hidden`.
        Event<const AdReward&> receivedReward;
    };

    virtual ~AdMediation() = default;

    Event<> initialized;
    Events& On(MediationFormat format) { return _events.at(ToInt(format)); }

    // Nothing else works until `initialized` has been raised.
    virtual void Initialize() = 0;
    virtual std::string CountryCode() const = 0;
    // A service that has no use for one of these leaves it alone.
    virtual void SetSdkKey(Text /*key*/) {}
    virtual void SetVerboseLogging(bool /*on*/) {}
    virtual void SetPrivacy(bool /*hasUserConsent*/, bool /*doNotSell*/) {}
    virtual void ShowMediationDebugger() {}

    // Applies to the unit's later loads.
    virtual void SetExtraParameter(Text adUnitId, Text key, Text value) = 0;
    // Answered by one `loaded` or `loadFailed`.
    virtual void Load(MediationFormat format, Text adUnitId) = 0;
    virtual bool IsReady(Text adUnitId) const = 0;
    // For full-screen ads. Answered by `displayFailed`, or by `displayed` and later `hidden`.
    virtual void Show(Text adUnitId, Text placement) = 0;

    // For banners and rectangles. Creating one loads it.
    virtual void CreateView(MediationFormat format, Text adUnitId, AdViewPosition position,
                            std::optional<float> width) = 0;
    virtual void SetViewBackground(Text adUnitId, Color color) = 0;
    virtual void SetViewShown(Text adUnitId, bool shown) = 0;

private:
    std::array<Events, 4> _events;
};
