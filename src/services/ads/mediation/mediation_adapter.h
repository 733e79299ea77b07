#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"
#include "services/ads/ad_adapter.h"
#include "services/ads/mediation/mediation_unit.h"
#include "services/ads/mediation/mediation_views.h"
#include "services/analytics/analytics_events.h"

// What both adapters over the mediation do alike: one pending show of each format, the banner, the rectangle and the
// reports. A subclass brings the ad units and decides when they load.
class MediationAdapter : public IAdapter {
public:
    void OnPauseChanged(bool pauseStatus) override;
    void Init(RevenueCallback revenuePaidCallback) override;

    void LoadBanner(AdManager::BannerPosiiton position, std::optional<float> bannerWidth) override;
    void HideBanner() override { _banner.Hide(); }
    void ShowBanner() override { _banner.Show(); }

    void ShowInterstitial(Callback<bool> callback, Text placement, bool waitUntilLoaded, float timeOut) override;
    void HideInterstitial() override { _interstitial.Take(); }
    void CancelInterstitial() override { _interstitial.Take()(false); }
    bool IsInterstitialReady() override { return BestUnit(MediationFormat::Interstitial); }

    bool IsRewardedVideoReady() override { return BestUnit(MediationFormat::Rewarded); }
    void ShowRewardedVideo(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) override;
    // Without a source, analytics is not told.
    void CancelRewardedVideo(std::optional<EErrorFromType> errorType, Code adErrorCode);

    bool IsMRECReady() override { return _rectangle.IsReady(); }
    void ShowMREC() override { _rectangle.SetShown(true); }
    void HideMREC() override { _rectangle.SetShown(false); }

    // In the order in which they were added.
    const std::vector<std::unique_ptr<MediationUnit>>& Units() const { return _units; }

protected:
    // The mediation may send the reward this long after the ad has closed.
    explicit MediationAdapter(float rewardGraceSeconds) : _rewardGraceSeconds(rewardGraceSeconds) {}

    virtual void BeforeSdkStarts() = 0;
    virtual void OnSdkInitialized() = 0;
    // A rewarded show has begun to wait.
    virtual void LoadRewardedAd(Text adUnitId) = 0;
    // Told each step of an ad, for the developer's log.
    virtual void Note(MediationFormat format, std::string_view text) = 0;

    void AddUnit(std::unique_ptr<MediationUnit> unit) { _units.push_back(std::move(unit)); }
    MediationUnit* UnitOf(Text adUnitId) const;
    // The loaded one that pays most, and of equals the first. Without a format, of either.
    MediationUnit* BestUnit(std::optional<MediationFormat> format) const;

    const LogClassPrinter _logPrinter{"Ads.Adapter.Applovin", "#afeeee"};

private:
    // From the request until the caller is answered.
    template <class Result>
    struct PendingShow {
        std::optional<Callback<Result>> callback;
        std::string placement;
        // Runs while the show waits for a load.
        RoutineHandle timeOut;

        // Ends the show first, as the caller may begin the next.
        Callback<Result> Take() {
            timeOut.Stop();
            return std::exchange(callback, {}).value_or(nullptr);
        }
    };

    void Connect();
    void ConnectFullScreen(MediationFormat format);
    bool HasUnits(MediationFormat format) const;
    bool IsBusy() const { return _interstitial.callback || _rewarded.callback; }
    bool TryShowInterstitial();
    bool TryShowRewarded();

    void OnLoaded(MediationFormat format, const AdInfo& ad);
    void OnLoadFailed(MediationFormat format, Text adUnitId, const AdError& error);
    void OnDisplayFailed(MediationFormat format, const AdInfo& ad, const AdError& error);
    void OnHidden(MediationFormat format, const AdInfo& ad);
    void OnRevenuePaid(MediationFormat format, const AdInfo& ad);
    void DispatchRewardedVideo();
    Text PlacementOf(MediationFormat format) const;

    const float _rewardGraceSeconds;
    bool _isInitialized = false;
    RevenueCallback _revenuePaidCallback;
    std::vector<std::unique_ptr<MediationUnit>> _units;
    PendingShow<bool> _interstitial;
    PendingShow<Code> _rewarded;
    bool _isRewarded = false;
    DateTime _rvDisplayStartTime = DateTime::Now();
    MediationBanner _banner;
    MediationRectangle _rectangle{_logPrinter};
};
