// One object for each ad of the exchange. Make them with std::make_shared: from its load to its last event, the
// registry holds an ad too. Main thread only.
#pragma once

#include <memory>

#include "platform/ads/ad_exchange.h"
#include "services/ads/exchange/vrn_ad_records.h"
#include "services/ads/exchange/vrn_show_watchdog.h"

class VRNAdBase : public Object, public std::enable_shared_from_this<VRNAdBase> {
public:
    // Finds the ad that an event is meant for, among those registered in this run.
    static std::shared_ptr<VRNAdBase> Lookup(const std::string& instanceId);

    const std::string AdUnitId, InstanceId;
    // Empty on a full-screen ad until ShowAd sets it, so its Loaded record has no placement. A
    // banner has it from the start.
    std::string Placement;

    Event<const VRNAdInfo&> OnLoaded, OnClicked, OnAdRevenuePaidEvent;
    Event<const VRNAdError&> OnLoadFailed;

    // One of VRNAdFormat.
    std::string FormatName() const;
    void HandleEvent(const VRNNativeEvent& event);
    virtual void Destroy();

protected:
    VRNAdBase(ExchangeFormat format, std::string adUnitId);

    // `what` is the event's name after "On" and the format.
    virtual void Handle(std::string_view what, const VRNNativeEvent& event);
    // Needs an ad that a shared_ptr already owns: shared_from_this throws std::bad_weak_ptr
    // otherwise, which also rules out a call from a constructor.
    void Register();
    void Unregister();
    VRNAdInfo Info(const VRNNativeEvent& event) const;

    // Picks the prefix of the event names that this ad accepts, as well as the format it loads.
    const ExchangeFormat _format;
};

// An ad that is shown once, under a watchdog.
class VRNFullScreenAd : public VRNAdBase {
public:
    Event<const VRNAdInfo&> OnShown, OnHidden;
    // Raised for a failed show, for a load failure that comes during a show, and when the watchdog
    // gives up.
    Event<const VRNAdError&> OnShowFailed;

    void LoadAd();
    bool IsAdReady() const;
    void ShowAd(std::string placement);
    // Covers the whole show, both the wait for the ad to appear and the wait for its end.
    bool IsShowPending() const { return _showWatchdog.CurrentPhase() != VRNShowWatchdog::Phase::Idle; }
    void Destroy() override;

protected:
    using VRNAdBase::VRNAdBase;

    // An override has to pass the event on to its base, or the base's listeners, the watchdog and
    // the registry miss it.
    void Handle(std::string_view what, const VRNNativeEvent& event) override;

private:
    void GiveUp(VRNShowWatchdog::Phase phase, double elapsed);

    VRNShowWatchdog _showWatchdog{{this, &VRNFullScreenAd::GiveUp}};
};

class VRNInterstitialAd : public VRNFullScreenAd {
public:
    explicit VRNInterstitialAd(std::string adUnitId)
        : VRNFullScreenAd(ExchangeFormat::Interstitial, std::move(adUnitId)) {}
};

class VRNRewardedAd : public VRNFullScreenAd {
public:
    Event<const VRNAdInfo&> OnVideoStarted, OnVideoCompleted;
    Event<const VRNAdInfo&, const VRNReward&> OnUserRewarded;

    explicit VRNRewardedAd(std::string adUnitId, VRNReward reward = {})
        : VRNFullScreenAd(ExchangeFormat::Rewarded, std::move(adUnitId)), _reward(std::move(reward)) {}

private:
    void Handle(std::string_view what, const VRNNativeEvent& event) override;

    VRNReward _reward;
};

// The platform gets these as numbers, TopCenter as 0 and BottomCenter as 1, so their order
// matters.
enum class VRNBannerPosition { TopCenter, BottomCenter };

class VRNBannerAd : public VRNAdBase {
public:
    VRNBannerAd(std::string adUnitId, bool isMrec, VRNBannerPosition position, std::string placement);

    void LoadAd();
    void ShowAd();
    void HideAd();

private:
    bool _isMrec;
    VRNBannerPosition _position;
};
