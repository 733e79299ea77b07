#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace AdManager {

// How a rewarded show ended. SUCCESS means that it was closed without the reward.
NAMED_ENUM(Code, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT);
NAMED_ENUM(BannerPosiiton, TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT);

struct RevenuePaidInfo {
    enum class EAdType { Banner, Interstitial, RewardedVideo };

    EAdType AdType;
    std::string AdUnitId, Placement, NetworkPlacement, AdFormat;
    double Revenue = 0;
};

}  // namespace AdManager

// One way of getting ads. An adapter calls back on the main thread, keeps User::LastAdTime, and reports its ads to
// analytics.
class IAdapter : public Object {
public:
    using Code = AdManager::Code;
    using Text = const std::string&;
    using RevenueCallback = Callback<const AdManager::RevenuePaidInfo&>;

    virtual void OnPauseChanged(bool pauseStatus) = 0;
    virtual void Init(RevenueCallback revenuePaidCallback) = 0;

    virtual void LoadBanner(AdManager::BannerPosiiton position, std::optional<float> bannerWidth) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;

    // An empty id means the configured units.
    virtual void LoadInterstitial(Text adUnitId) = 0;
    // Answers once: true after the ad has closed, false when it cannot be shown.
    virtual void ShowInterstitial(Callback<bool> callback, Text placement, bool waitUntilLoaded, float timeOut) = 0;
    // Both drop the pending show; only cancelling answers it.
    virtual void HideInterstitial() = 0;
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;

    virtual bool IsRewardedVideoReady() = 0;
    // These answer once. The second shows whichever loaded format pays more.
    virtual void ShowRewardedVideo(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) = 0;
    virtual void ShowHighestRevenueAd(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) {
        ShowRewardedVideo(std::move(callback), placement, waitUntilLoaded, timeOut);
    }

    virtual bool IsMRECReady() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};
