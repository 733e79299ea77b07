/*
 * Runs the life of an ad from request to answer for one pending interstitial and one pending
 * rewarded show. A request stores its callback and placement, then shows the best loaded unit or
 * waits under a timer for a load. The mediation's events come back through the handlers joined in
 * Connect, which update the unit concerned, send reports and end the pending show. A running
 * timeOut marks a show that is still waiting, and a stored callback of either format makes the
 * adapter busy. Init must come first, as it leads to Connect and to the subclass creating its
 * units.
 */
#include "services/ads/mediation/mediation_adapter.h"

#include "app/user/user.h"
#include "engine/core/format.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ad_timers.h"
#include "services/ads/interstitial_rules.h"

using enum EInterstitialAdsFunnel;
using enum MediationFormat;

namespace {

AdReports::AdType TypeOf(MediationFormat format) {
    using AdReports::AdType;
    return format == Banner ? AdType::Banner : format == Rewarded ? AdType::RewardedVideo : AdType::Interstitial;
}

AdsEventDelegator ReportsOf(MediationFormat format) { return AdReports::DelegatorOf(TypeOf(format)); }

ErrorInfo Describe(const AdError& error) { return {EErrorFromType::MaxSdk, error.code, error.message}; }

}  // namespace

void MediationAdapter::OnPauseChanged(bool pauseStatus) {
    // A stored callback means a rewarded show is pending, which includes the time it waits for a
    // load.
    if (_rewarded.callback) AnalyticsSender::OnAppPause(pauseStatus, _rewarded.placement);
}

void MediationAdapter::Init(RevenueCallback revenuePaidCallback) {
    // A second call does nothing, and its callback is dropped.
    if (std::exchange(_isInitialized, true)) return;
    _revenuePaidCallback = std::move(revenuePaidCallback);
    _logPrinter.Log("Init", "Starting the mediation.");
    BeforeSdkStarts();
    // Subscribed before Initialize, so the event cannot be missed however soon it comes.
    Mediation().initialized.Add(this, &MediationAdapter::Connect);
    Mediation().Initialize();
}

void MediationAdapter::Connect() {
    Mediation().SetPrivacy(true, false);
    ConnectFullScreen(Interstitial);
    ConnectFullScreen(Rewarded);
    // The reward is just noted here; the caller gets its answer from DispatchRewardedVideo after
    // the ad has closed.
    Mediation().On(Rewarded).receivedReward.Add(this, [this](const AdReward&) { _isRewarded = true; });
    for (const MediationFormat format : {Interstitial, Rewarded, Banner})
        Mediation().On(format).revenuePaid.Add(this, [=, this](const AdInfo& ad) { OnRevenuePaid(format, ad); });
    _banner.Connect();
    _rectangle.Connect();
    // Last, so that units the subclass creates and loads here already have their event handlers in
    // place.
    OnSdkInitialized();
}

void MediationAdapter::ConnectFullScreen(MediationFormat format) {
    AdMediation::Events& events = Mediation().On(format);
    events.loaded.Add(this, std::bind_front(&MediationAdapter::OnLoaded, this, format));
    events.loadFailed.Add(this, std::bind_front(&MediationAdapter::OnLoadFailed, this, format));
    events.displayFailed.Add(this, std::bind_front(&MediationAdapter::OnDisplayFailed, this, format));
    events.hidden.Add(this, std::bind_front(&MediationAdapter::OnHidden, this, format));
    events.clicked.Add(this, [format](const AdInfo& ad) { ReportsOf(format).Click(ad.adUnitId); });
    events.displayed.Add(this, [this, format](const AdInfo& ad) {
        Note(format, (format == Rewarded ? "Rewarded AdDisplayed, " : "Interstitial AdOpened, ") + ad.adUnitId);
        // UnitOf gives null for an id that no unit here carries; the event is then logged but
        // changes no unit.
        if (MediationUnit* unit = UnitOf(ad.adUnitId)) unit->OnAdDisplayed(ad);
    });
}

void MediationAdapter::LoadBanner(AdManager::BannerPosiiton position, std::optional<float> bannerWidth) {
    _banner.Load(position, bannerWidth);
}

MediationUnit* MediationAdapter::UnitOf(Text adUnitId) const {
    const auto found = std::ranges::find(_units, adUnitId, &MediationUnit::Id);
    return found == _units.end() ? nullptr : found->get();
}

MediationUnit* MediationAdapter::BestUnit(std::optional<MediationFormat> format) const {
    MediationUnit* best = nullptr;
    for (const auto& unit : _units) {
        // Readiness is asked afresh at each pick, so an unloaded unit is passed over whatever
        // revenue it still holds. With 0.5 loaded, 0.9 not loaded and 0.7 loaded, the unit at 0.7
        // wins.
        if ((format && unit->AdFormat() != format) || !unit->IsLoaded()) continue;
        if (!best || unit->Revenue() > best->Revenue()) best = unit.get();
    }
    return best;
}

bool MediationAdapter::HasUnits(MediationFormat format) const {
    return std::ranges::find(_units, format, &MediationUnit::AdFormat) != _units.end();
}

void MediationAdapter::ShowInterstitial(Callback<bool> callback, Text placement, bool waitUntilLoaded, float timeOut) {
    AdReports::Funnel(ADFN_ISC_7_CALLBACK);
    // A pending show of either format refuses the request. The refusal answers the new caller
    // directly and leaves the pending show untouched.
    if (IsBusy()) return callback(false);
    AdReports::Funnel(ADFN_ISC_8_ID);
    if (!HasUnits(Interstitial)) return callback(false);

    // Stored before the attempt, since TryShowInterstitial reads the placement from here. After a
    // successful show the callback stays until the ad is hidden or fails to display.
    _interstitial = {std::move(callback), placement};
    AdReports::Funnel(ADFN_ISC_9_READY);
    if (TryShowInterstitial()) return;
    if (!waitUntilLoaded) return CancelInterstitial();
    // The timer must be running before the load is requested, because OnLoaded and OnLoadFailed
    // act on a pending show only while its timeOut is set.
    _interstitial.timeOut = AdTimers::After(timeOut, {this, &MediationAdapter::CancelInterstitial});
    LoadInterstitial("");
}

bool MediationAdapter::TryShowInterstitial() {
    MediationUnit* unit = BestUnit(Interstitial);
    Note(Interstitial, "Interstitial Show, " + (unit ? unit->Id() : ""));
    if (!unit) return false;
    // Ends the wait, so that neither the time-out nor a later load event acts on an ad that is
    // already being shown.
    _interstitial.timeOut.Stop();
    AdReports::Funnel(ADFN_ISC_10_CALL);
    unit->Show(_interstitial.placement);
    return true;
}

void MediationAdapter::ShowRewardedVideo(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) {
    if (!HasUnits(Rewarded)) return callback(Code::FAIL);
    if (IsBusy()) {
        Log::Info(Format("[Varnholt.ApplovinAdapter.ShowRewardedVideo] STOP | busy. rvCb: {0}, isCb: {1}",
                         _rewarded.callback.has_value(), _interstitial.callback.has_value()));
        return callback(Code::FAIL);
    }

    _rewarded = {std::move(callback), placement};
    // Clears a reward that arrived after the previous show was answered, which would otherwise
    // count for this one.
    _isRewarded = false;
    if (TryShowRewarded()) return;
    if (!waitUntilLoaded) return CancelRewardedVideo(EErrorFromType::MaxSdk, Code::LOAD_FAIL);
    // Unlike an interstitial, whose caller just gets false, a rewarded show tells a time-out apart
    // from having nothing loaded.
    const auto giveUp = [this] { CancelRewardedVideo(EErrorFromType::MaxSdk, Code::TIME_OUT); };
    _rewarded.timeOut = AdTimers::After(timeOut, {this, giveUp});
    LoadRewardedAd("");
}

bool MediationAdapter::TryShowRewarded() {
    MediationUnit* unit = BestUnit(Rewarded);
    Note(Rewarded, "Rewarded Show, " + (unit ? unit->Id() : ""));
    if (!unit) return false;
    ReportsOf(Rewarded).Show(_rewarded.placement);
    _rvDisplayStartTime = DateTime::Now();
    // Logged before the timer is stopped, as a running timeOut is what tells a show after waiting
    // from an immediate one.
    Log::Info(Format("[Varnholt.ApplovinAdapter.ShowRewardedVideo] {0} | startTime: {1}, is cooltime: {2}",
                     _rewarded.timeOut ? "after try load" : "adReady", _rvDisplayStartTime,
                     InterstitialRules::RemainingInterstitialCooltime()));
    _rewarded.timeOut.Stop();
    unit->Show(_rewarded.placement);
    return true;
}

void MediationAdapter::CancelRewardedVideo(std::optional<EErrorFromType> errorType, Code adErrorCode) {
    // Reported before Take answers the caller, who may start another show in the callback and so
    // replace the placement.
    if (errorType) ReportsOf(Rewarded).FailedToShow(_rewarded.placement, {*errorType, ToInt(adErrorCode)});
    _rewarded.Take()(adErrorCode);
}

void MediationAdapter::OnLoaded(MediationFormat format, const AdInfo& ad) {
    AdReports::FirstPreload(TypeOf(format), ad);
    Note(format, Format(format == Rewarded ? "Rewarded AdLoaded, {0}, {1}" : "Interstitial AdReady, {0}, {1}",
                        ad.adUnitId, ad.revenue));
    // The unit takes in the new revenue before a waiting show below compares units.
    if (MediationUnit* unit = UnitOf(ad.adUnitId)) unit->OnLoadSuccess(ad);
    AdReports::WaterfallLatency(format == Rewarded ? "RV" : "IS", ad);
    if (format == Rewarded && _rewarded.timeOut) TryShowRewarded();
    if (format == Interstitial && _interstitial.timeOut) TryShowInterstitial();
}

void MediationAdapter::OnLoadFailed(MediationFormat format, Text adUnitId, const AdError& error) {
    Note(format, (format == Rewarded ? "Rewarded AdFailed, " : "Interstitial AdLoadFail, ") + adUnitId);
    if (MediationUnit* unit = UnitOf(adUnitId)) unit->OnLoadFailed(error);
    ReportsOf(format).FailedToLoad(PlacementOf(format), Describe(error));
    // One failed load ends a waiting interstitial, even if other units are still loading. A
    // waiting rewarded show goes on until some unit loads or its time runs out.
    if (format == Interstitial && _interstitial.timeOut) CancelInterstitial();
}

void MediationAdapter::OnDisplayFailed(MediationFormat format, const AdInfo& ad, const AdError& error) {
    Note(format, Format("{0} AdShowFailed, {1}", format, ad.adUnitId));
    if (MediationUnit* unit = UnitOf(ad.adUnitId)) unit->OnShowFailed(ad, error);
    ReportsOf(format).FailedToShow(PlacementOf(format), Describe(error));
    // The failure was reported on the line above, so the rewarded cancel gets no error type and
    // does not report it again.
    format == Rewarded ? CancelRewardedVideo({}, Code::LOAD_FAIL) : CancelInterstitial();
}

void MediationAdapter::OnHidden(MediationFormat format, const AdInfo& ad) {
    Note(format, Format("{0} AdClosed, {1}", format, ad.adUnitId));
    if (MediationUnit* unit = UnitOf(ad.adUnitId)) unit->OnAdClosed(ad);
    if (format == Interstitial) {
        // Set before the caller is answered, so the callback already sees the new time.
        User::SetLastAdTime(DateTime::Now());
        return _interstitial.Take()(true);
    }
    InterstitialRules::UpdateLastAdTimeAfterRewarded(_rvDisplayStartTime);
    AdManager::OnRewardedAdClosed().Raise();
    // A subclass that passes 0 gets its answer at once. With a grace period the show stays
    // pending, and so busy, while a reward event may still arrive and set _isRewarded.
    if (_rewardGraceSeconds <= 0) return DispatchRewardedVideo();
    AdTimers::After(_rewardGraceSeconds, {this, &MediationAdapter::DispatchRewardedVideo});
}

void MediationAdapter::OnRevenuePaid(MediationFormat format, const AdInfo& ad) {
    AdReports::Revenue(TypeOf(format),
                       {ad.networkName, ad.adUnitId, ad.placement, ad.networkPlacement, ad.revenue, ad.adFormat,
                        Mediation().CountryCode()},
                       ad.waterfall ? ad.waterfall->name : "", _revenuePaidCallback);
}

void MediationAdapter::DispatchRewardedVideo() {
    const bool isRewarded = std::exchange(_isRewarded, false);
    _logPrinter.Log("DispatchRewardedVideo", Format("DispatchRewardedVideo _isRewarded: {0}", isRewarded));
    if (isRewarded) ReportsOf(Rewarded).Complete(_rewarded.placement);
    // SUCCESS here means that the ad was closed without a reward.
    _rewarded.Take()(isRewarded ? Code::REWARED : Code::SUCCESS);
}

const std::string& MediationAdapter::PlacementOf(MediationFormat format) const {
    // Take clears the callback but not the placement, so a load failure with no show pending is
    // reported under the last placement used.
    return format == Rewarded ? _rewarded.placement : _interstitial.placement;
}
