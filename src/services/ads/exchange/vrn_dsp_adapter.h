/*
 * Declares an adapter that wraps another and keeps one exchange ad per full-screen format. Banner
 * and MREC calls go straight through, while the interstitial and rewarded calls first look at
 * their Slot. The private methods move a slot through loading, showing and finishing, and report
 * the revenue on the way.
 */
#pragma once

#include <memory>

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"
#include "services/ads/ad_adapter.h"

class VRNFullScreenAd;
struct AdInfo;
struct VRNAdError;
struct VRNAdInfo;
struct VrnDspSettings;

// Puts the makers' own ad exchange in front of another adapter: a full-screen ad comes from the exchange whenever it
// has one ready, and everything else is passed on.
class VrnDspAdapter : public IAdapter {
public:
    // Takes ownership of the inner adapter and throws std::invalid_argument when it is null.
    explicit VrnDspAdapter(std::unique_ptr<IAdapter> inner);

    void OnPauseChanged(bool pauseStatus) override { _inner->OnPauseChanged(pauseStatus); }
    void Init(RevenueCallback revenuePaidCallback) override;

    void LoadBanner(AdManager::BannerPosiiton position, std::optional<float> bannerWidth) override {
        _inner->LoadBanner(position, bannerWidth);
    }
    void HideBanner() override { _inner->HideBanner(); }
    void ShowBanner() override { _inner->ShowBanner(); }

    void LoadInterstitial(Text adUnitId) override;
    void ShowInterstitial(Callback<bool> callback, Text placement, bool waitUntilLoaded, float timeOut) override;
    // Hiding and cancelling reach the inner adapter alone; an interstitial of the exchange is not
    // affected.
    void HideInterstitial() override { _inner->HideInterstitial(); }
    void CancelInterstitial() override { _inner->CancelInterstitial(); }
    bool IsInterstitialReady() override { return IsReady(_interstitial) || _inner->IsInterstitialReady(); }

    bool IsRewardedVideoReady() override { return IsReady(_rewarded) || _inner->IsRewardedVideoReady(); }
    void ShowRewardedVideo(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) override;
    void ShowHighestRevenueAd(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) override;

    bool IsMRECReady() override { return _inner->IsMRECReady(); }
    void ShowMREC() override { _inner->ShowMREC(); }
    void HideMREC() override { _inner->HideMREC(); }

private:
    // The exchange's one ad of a format.
    struct Slot {
        // Settles the ad class, the unit ID and the report type. Being const, it also keeps a slot
        // from being assigned over.
        const bool isRewarded;
        // Null before the first load, after a failed load and once a show has ended.
        std::shared_ptr<VRNFullScreenAd> ad;
        RoutineHandle reload;
        // While it shows. An interstitial that was shown ends in SUCCESS.
        std::optional<Callback<Code>> callback;
        // Set by the reward event, read by Finish and cleared when the next show starts.
        bool rewardEarned = false;
        DateTime displayStartTime = DateTime::Now();

        const char* Tag() const { return isRewarded ? "RV" : "IS"; }
    };

    bool HasSettings() const;
    bool IsVrnDspServable() const;
    bool IsReady(const Slot& slot) const;

    void InitializeExchange();
    void OnVrnDspInitialized();
    void OnVrnDspInitializeFailed(const VRNAdError& error);

    void Load(Slot& slot);
    void Listen(Slot& slot, VRNFullScreenAd& ad);
    void OnLoadFailed(Slot& slot, const VRNAdError& error);
    // False when the request is the inner adapter's to answer.
    bool TryShow(Slot& slot, const Callback<Code>& callback, Text placement);
    // Ends a show and loads the next ad; `withoutReward` is the result when no reward was earned.
    void Finish(Slot& slot, Code withoutReward);

    void ReportVrnDspRevenue(const Slot& slot, const VRNAdInfo& info);
    void ForwardIlrdToVrnDsp(const Slot& slot, const AdInfo& ad);
    Text UnitIdOf(const Slot& slot) const;

    std::unique_ptr<IAdapter> _inner;
    // Null when the resource is missing, which HasSettings checks.
    std::shared_ptr<const VrnDspSettings> _settings;
    RevenueCallback _revenuePaidCallback;
    bool _initialized = false;
    // Counts the retries over the adapter's whole life and is not reset, so the delays do not
    // start again from the shortest.
    int _initRetryCount = 0;
    RoutineHandle _coInitRetry;
    Slot _interstitial{false}, _rewarded{true};
};
