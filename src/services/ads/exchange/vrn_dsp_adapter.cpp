/*
 * Runs one interstitial slot and one rewarded slot on the exchange, with the inner adapter as the
 * fallback. Once the exchange is initialized, Load fills a slot with a new ad and Listen ties the
 * ad's events to it. TryShow hands the ad a caller's callback, and Finish answers that callback
 * and loads the next ad. A failed load empties the slot and tries again after a delay. Impressions
 * of the mediation's own full-screen ads are reported to the exchange as well.
 */
#include "services/ads/exchange/vrn_dsp_adapter.h"

#include "app/user/user.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ad_timers.h"
#include "services/ads/exchange/vrn_ads.h"
#include "services/ads/exchange/vrn_dsp_sdk.h"
#include "services/ads/exchange/vrn_dsp_settings.h"
#include "services/ads/interstitial_rules.h"
#include "services/ads/mediation/mediation_unit.h"
#include "statics/store/data_base.h"

namespace {

// The wait after a failed load, counted from the failure.
constexpr float RELOAD_SECONDS = 30;
// The last holds for all later retries.
constexpr std::array INIT_RETRY_SECONDS{5.f, 10.f, 20.f, 40.f, 60.f};

template <class... Arguments>
void Say(std::string_view pattern, const Arguments&... arguments) {
    Log::Info("[Varnholt.VrnDspAdapter] " + Format(pattern, arguments...));
}

// Looked up at each call, so a changed value takes effect during the run. Anything but exactly "1"
// leaves the exchange on.
bool IsKillSwitched() { return Statics::DataBase::GetRemoteConfigValue("VRN_DSP_DISABLED") == "1"; }

void ApplyPrivacySettings() {
    VRNDspSDKPlatform().SetPrivacy({.hasUserConsent = true,
                                    .tcfConsentString = Preferences::GetString("IABTCF_TCString"),
                                    .usPrivacyString = Preferences::GetString("IABUSPrivacy_String")});
}

}  // namespace

VrnDspAdapter::VrnDspAdapter(std::unique_ptr<IAdapter> inner)
    : _inner(std::move(inner)), _settings(Resources::Load<VrnDspSettings>(VrnDspSettings::ResourcesPath)) {
    // The other methods call the inner adapter without a check, so a null one is refused here with
    // an exception.
    if (!_inner) throw std::invalid_argument("inner");
}

void VrnDspAdapter::Init(RevenueCallback revenuePaidCallback) {
    Say("Init");
    _revenuePaidCallback = revenuePaidCallback;
    // The inner adapter starts first and regardless of the exchange's settings, since it has to
    // serve alone when they are missing.
    _inner->Init(revenuePaidCallback);
    if (!HasSettings()) {
        return Log::Warning(
            "[Varnholt.VrnDspAdapter] VrnDspSettings.asset 이 없거나 SDK 키가 비어 있습니다. "
            "VRN-DSP 비활성 — 미디에이션 단독으로 동작합니다. (메뉴: Varnholt/Ads/VrnDspSettings)");
    }
    // The lambdas keep pointers to the slots, which are members and so last as long as the
    // adapter. These listeners are added after the settings check, which UnitIdOf relies on.
    for (const Slot* slot : {&_interstitial, &_rewarded}) {
        Mediation()
            .On(slot->isRewarded ? MediationFormat::Rewarded : MediationFormat::Interstitial)
            .revenuePaid.Add(this, [this, slot](const AdInfo& ad) { ForwardIlrdToVrnDsp(*slot, ad); });
    }
    // Added before the request below, so that its outcome cannot be missed.
    VRNDspSDK::OnInitialized().Add(this, &VrnDspAdapter::OnVrnDspInitialized);
    VRNDspSDK::OnInitializeFailed().Add(this, &VrnDspAdapter::OnVrnDspInitializeFailed);
    InitializeExchange();
    Say("VRN-DSP Initialize requested.");
}

bool VrnDspAdapter::HasSettings() const { return _settings && !_settings->sdkKey.empty(); }
bool VrnDspAdapter::IsVrnDspServable() const { return HasSettings() && !IsKillSwitched(); }
// Asks the kill switch again, so an ad that was loaded earlier is not shown once the exchange is
// switched off.
bool VrnDspAdapter::IsReady(const Slot& slot) const { return slot.ad && IsVrnDspServable() && slot.ad->IsAdReady(); }

void VrnDspAdapter::InitializeExchange() {
    // Repeated at each attempt, so a retry goes out with the consent strings stored by then.
    ApplyPrivacySettings();
    VRNDspSDK::Initialize(_settings->sdkKey, "");
}

void VrnDspAdapter::OnVrnDspInitialized() {
    _initialized = true;
    _coInitRetry.Stop();
    Say("VRN-DSP initialized. Preloading ads.");
    Load(_interstitial);
    Load(_rewarded);
}

void VrnDspAdapter::OnVrnDspInitializeFailed(const VRNAdError& error) {
    Say("VRN-DSP init failed: {0}. Schedule retry.", error);
    // A retry is already waiting; a further failure must not start a second one or use up a step
    // of the delays.
    if (_coInitRetry) return;
    // The index stops at the last entry: the first failure waits 5 seconds, the second 10, the
    // fifth 60, and the sixth has min(5, 4) = 4 and waits 60 again.
    const float seconds = INIT_RETRY_SECONDS[std::min<size_t>(_initRetryCount++, INIT_RETRY_SECONDS.size() - 1)];
    _coInitRetry = AdTimers::After(seconds, {this, [this] {
                                                 // Initialization may have succeeded during the wait.
                                                 if (_initialized) return;
                                                 Say("Retry VRN-DSP Initialize. attempt: {0}", _initRetryCount);
                                                 InitializeExchange();
                                             }});
}

void VrnDspAdapter::LoadInterstitial(Text adUnitId) {
    _inner->LoadInterstitial(adUnitId);
    // The unit ID goes to the inner adapter alone. The exchange's slot is left as it is while it
    // holds an ad, loading or ready, or waits for its next attempt.
    if (!_interstitial.ad && !_interstitial.reload) Load(_interstitial);
}

void VrnDspAdapter::Load(Slot& slot) {
    if (!_initialized || !IsVrnDspServable()) return;
    // A load that starts now makes the waiting one needless; left running, that one would later
    // replace this ad.
    slot.reload.Stop();
    if (slot.isRewarded) {
        // A new object for each load, because an ad is shown once.
        const auto ad = std::make_shared<VRNRewardedAd>(UnitIdOf(slot));
        ad->OnUserRewarded.Add(this, [&slot](const VRNAdInfo& info, const VRNReward&) {
            Say("RV Rewarded. placement: {0}", info.Placement);
            // Noted and not yet answered: Finish turns it into the result when the ad ends.
            slot.rewardEarned = true;
        });
        slot.ad = ad;
    } else {
        slot.ad = std::make_shared<VRNInterstitialAd>(UnitIdOf(slot));
    }
    // The listeners go on before the load, so that its first event already finds them.
    Listen(slot, *slot.ad);
    slot.ad->LoadAd();
}

void VrnDspAdapter::Listen(Slot& slot, VRNFullScreenAd& ad) {
    using Info = const VRNAdInfo&;
    ad.OnLoaded.Add(this,
                    [&](Info info) { Say("{0} Loaded. adId: {1}, rev: {2}", slot.Tag(), info.AdId, info.Revenue()); });
    ad.OnLoadFailed.Add(this, [&](const VRNAdError& error) { OnLoadFailed(slot, error); });
    ad.OnAdRevenuePaidEvent.Add(this, [&](Info info) { ReportVrnDspRevenue(slot, info); });
    ad.OnClicked.Add(this, [&](Info info) { Say("{0} Clicked. placement: {1}", slot.Tag(), info.Placement); });
    ad.OnShown.Add(this, [&](Info info) {
        Say("{0} Shown. placement: {1}", slot.Tag(), info.Placement);
        // Kept for OnHidden, which passes the start of a rewarded ad to the interstitial rules.
        slot.displayStartTime = DateTime::Now();
    });
    ad.OnShowFailed.Add(this, [&](const VRNAdError& error) {
        Say("{0} Show failed: {1}", slot.Tag(), error);
        Finish(slot, Code::FAIL);
    });
    ad.OnHidden.Add(this, [&](Info info) {
        Say("{0} Hidden. placement: {1}, earned: {2}", slot.Tag(), info.Placement, slot.rewardEarned);
        // The time is updated before Finish, so the caller's callback already sees the new value.
        if (slot.isRewarded)
            InterstitialRules::UpdateLastAdTimeAfterRewarded(slot.displayStartTime);
        else
            User::SetLastAdTime(DateTime::Now());
        Finish(slot, Code::SUCCESS);
    });
}

void VrnDspAdapter::OnLoadFailed(Slot& slot, const VRNAdError& error) {
    Say("{0} Load failed: {1}. Retry VRN-DSP in 30s.", slot.Tag(), error);
    // The slot lets go of the ad while the ad's own event is still running; the pointer that the
    // dispatcher holds keeps it alive until then.
    slot.ad.reset();
    // Asks the inner adapter for an interstitial to fall back on while the exchange has none.
    if (!slot.isRewarded) _inner->LoadInterstitial("");
    slot.reload.Stop();
    slot.reload = AdTimers::After(RELOAD_SECONDS, {this, [this, &slot] { Load(slot); }});
}

void VrnDspAdapter::ShowInterstitial(Callback<bool> callback, Text placement, bool waitUntilLoaded, float timeOut) {
    // When TryShow gives true, the callback is answered on the exchange's side, so the request
    // must not reach the inner adapter too. The wait and the time limit matter to the inner
    // adapter alone, as the exchange shows just what is ready.
    if (!TryShow(_interstitial, {this, [callback](Code code) { callback(code == Code::SUCCESS); }}, placement))
        _inner->ShowInterstitial(callback, placement, waitUntilLoaded, timeOut);
}

void VrnDspAdapter::ShowRewardedVideo(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) {
    if (!TryShow(_rewarded, callback, placement))
        _inner->ShowRewardedVideo(callback, placement, waitUntilLoaded, timeOut);
}

void VrnDspAdapter::ShowHighestRevenueAd(Callback<Code> callback, Text placement, bool waitUntilLoaded, float timeOut) {
    // No prices are compared here: a ready rewarded ad of the exchange wins, and otherwise the
    // inner adapter chooses.
    if (IsReady(_rewarded)) return ShowRewardedVideo(callback, placement, waitUntilLoaded, timeOut);
    _inner->ShowHighestRevenueAd(callback, placement, waitUntilLoaded, timeOut);
}

bool VrnDspAdapter::TryShow(Slot& slot, const Callback<Code>& callback, Text placement) {
    // A callback in the slot means that a show is running. The new request fails at once but
    // counts as handled, which keeps the inner adapter from opening an ad on top.
    if (slot.callback) {
        Say("{0} skip. VRN-DSP {1} already showing. placement: {2}",
            slot.isRewarded ? "ShowRewardedVideo" : "ShowInterstitial", slot.Tag(), placement);
        callback(Code::FAIL);
        return true;
    }
    const bool isReady = IsReady(slot);
    Say("Show {0} {1}. placement: {2}", isReady ? "VRN-DSP" : "fallback", slot.Tag(), placement);
    if (!isReady) return false;
    slot.callback = callback;
    // Cleared for each show, so a reward from the previous ad cannot count for this one.
    slot.rewardEarned = false;
    slot.ad->ShowAd(placement);
    return true;
}

void VrnDspAdapter::Finish(Slot& slot, Code withoutReward) {
    // Emptied before the callback runs, so a show requested from inside it goes to the inner
    // adapter instead of this used ad.
    slot.ad.reset();
    // Taken out of the slot before it is called, so it runs once and no longer blocks a new show.
    // A rewarded ad that was earned gives REWARED even if the show then fails; hidden without a
    // reward it gives SUCCESS.
    if (const auto callback = std::exchange(slot.callback, {}))
        (*callback)(slot.rewardEarned ? Code::REWARED : withoutReward);
    Load(slot);
}

void VrnDspAdapter::ReportVrnDspRevenue(const Slot& slot, const VRNAdInfo& info) {
    // The same amount is logged in both units: 12500 µUSD shows as 0.012500 USD.
    Say("RevenuePaid. rev: {0:F6} USD ({1} µUSD), unit: {2}, placement: {3}, adId: {4}, creative: {5}, precision: {6}, "
        "country: {7}",
        info.Revenue(), info.RevenueMicroUsd, info.AdUnitId, info.Placement, info.AdId, info.CreativeId,
        info.RevenuePrecision, info.CountryCode);
    AdReports::Revenue(slot.isRewarded ? AdReports::AdType::RewardedVideo : AdReports::AdType::Interstitial,
                       {info.Network, info.AdUnitId, info.Placement, info.NetworkPlacement, info.Revenue(),
                        info.AdFormat, info.CountryCode},
                       "", _revenuePaidCallback);
}

void VrnDspAdapter::ForwardIlrdToVrnDsp(const Slot& slot, const AdInfo& ad) {
    // Without a unit of the exchange for this format there is nothing to report the impression
    // under.
    if (UnitIdOf(slot).empty()) return;
    VRNDspSDK::TrackILRD({.revenue = ad.revenue,
                          .adUnitId = UnitIdOf(slot),
                          .adFormat = slot.isRewarded ? VRNAdFormat::Rewarded : VRNAdFormat::Interstitial,
                          .mediationNetworkName = ad.networkName,
                          .countryCode = Mediation().CountryCode(),
                          .mediationAdUnit = ad.adUnitId,
                          .mediationCreativeId = ad.creativeId,
                          .mediationDspName = ad.dspName,
                          .mediationNetworkPlacement = ad.placement,
                          .mediationRevenuePrecision = ad.revenuePrecision});
}

// Reads the settings without a null check, so it may be called only where HasSettings has held.
const std::string& VrnDspAdapter::UnitIdOf(const Slot& slot) const {
    return slot.isRewarded ? _settings->RewardedUnitId() : _settings->InterstitialUnitId();
}
