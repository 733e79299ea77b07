/*
 * Carries out an ad's life between the exchange library and its listeners. Loading puts the ad in
 * a per-run registry under its InstanceId, the same ID that the library gets, so a later event can
 * find its way back through Lookup and HandleEvent. Handle then raises the matching listener
 * event, with subclasses adding their own cases around the base's. A full-screen ad leaves the
 * registry when it is hidden, fails to load, is destroyed or is given up by its watchdog.
 */
#include "services/ads/exchange/vrn_ads.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "framework/device/guid.h"
#include "services/ads/exchange/vrn_dsp_sdk.h"

namespace {

struct Registry : std::map<std::string, std::shared_ptr<VRNAdBase>> {};

std::string NewInstanceId() {
    std::string id = NewGuid();
    std::erase(id, '-');
    return id;
}

}  // namespace

// Null for an ID that is not registered. The returned pointer keeps the ad alive for the caller
// even if a listener unregisters it in the meantime.
std::shared_ptr<VRNAdBase> VRNAdBase::Lookup(const std::string& instanceId) {
    const Registry& registry = PerRun<Registry>();
    const auto found = registry.find(instanceId);
    return found == registry.end() ? nullptr : found->second;
}

VRNAdBase::VRNAdBase(ExchangeFormat format, std::string adUnitId)
    : AdUnitId(std::move(adUnitId)), InstanceId(NewInstanceId()), _format(format) {}

std::string VRNAdBase::FormatName() const { return VRNAdFormat::Normalize(EnumName(_format)); }

void VRNAdBase::HandleEvent(const VRNNativeEvent& event) {
    // For an interstitial, "OnInterstitialLoaded" reaches Handle as "Loaded", while
    // "OnRewardedLoaded" lacks the prefix and is dropped.
    const std::string prefix = "On" + EnumName(_format);
    if (event.Event.starts_with(prefix)) Handle(event.Event.substr(prefix.size()), event);
}

void VRNAdBase::Destroy() {
    VRNDspSDKPlatform().Destroy(InstanceId);
    Unregister();
}

void VRNAdBase::Handle(std::string_view what, const VRNNativeEvent& event) {
    if (what == "Loaded") OnLoaded.Raise(Info(event));
    if (what == "LoadFailed") OnLoadFailed.Raise(VRNAdError::From(event));
    if (what == "Clicked") OnClicked.Raise(Info(event));
    if (what == "RevenuePaid") OnAdRevenuePaidEvent.Raise(Info(event));
}

void VRNAdBase::Register() { PerRun<Registry>()[InstanceId] = shared_from_this(); }
void VRNAdBase::Unregister() { PerRun<Registry>().erase(InstanceId); }

VRNAdInfo VRNAdBase::Info(const VRNNativeEvent& event) const {
    return {.AdUnitId = AdUnitId,
            .AdFormat = FormatName(),
            .AdId = event.AdId,
            .RevenueMicroUsd = event.RevenueMicroUsd,
            .ExpectedRevenueMicroUsd = event.ExpectedRevenueMicroUsd,
            .CreativeId = event.CreativeId,
            .Network = VRNDspSDK::NetworkName,
            .RevenuePrecision = event.RevenuePrecision,
            .DspName = event.DspName,
            .CountryCode = event.CountryCode,
            .Placement = Placement};
}

void VRNFullScreenAd::LoadAd() {
    Register();
    VRNDspSDKPlatform().Load(_format, InstanceId, AdUnitId);
}

bool VRNFullScreenAd::IsAdReady() const { return VRNDspSDKPlatform().IsReady(InstanceId); }

void VRNFullScreenAd::ShowAd(std::string placement) {
    // Set before the show, because Info copies it into the records of the events that follow.
    Placement = std::move(placement);
    // The watch starts before the library is asked, so a show that gets no answer still ends,
    // through GiveUp.
    _showWatchdog.Arm();
    VRNDspSDKPlatform().Show(InstanceId, Placement);
}

void VRNFullScreenAd::Destroy() {
    _showWatchdog.Cancel();
    VRNAdBase::Destroy();
}

void VRNFullScreenAd::Handle(std::string_view what, const VRNNativeEvent& event) {
    // Read before the cancel and the listeners below, which can change the phase; the ShowFailed
    // test needs the state in which the event arrived.
    const bool wasShowPending = IsShowPending();
    const bool isLast = what == "Hidden" || what == "LoadFailed";
    if (isLast || what == "ShowFailed") _showWatchdog.Cancel();
    VRNAdBase::Handle(what, event);
    if (what == "Shown") {
        _showWatchdog.NotifyShown();
        OnShown.Raise(Info(event));
    }
    if (what == "Hidden") OnHidden.Raise(Info(event));
    // A load failure during a show also has to end that show, so its listeners get OnLoadFailed
    // first and then OnShowFailed.
    if (what == "ShowFailed" || (what == "LoadFailed" && wasShowPending)) OnShowFailed.Raise(VRNAdError::From(event));
    if (isLast) Unregister();
}

void VRNFullScreenAd::GiveUp(VRNShowWatchdog::Phase phase, double elapsed) {
    // Both the registry and the listener are about to let go of it.
    const auto keptAlive = shared_from_this();
    const std::string phaseName = phase == VRNShowWatchdog::Phase::WaitingShown ? "show_enter" : "show_terminal";
    VRNDspSDKPlatform().NotifyShowWatchdogTimeout(InstanceId, AdUnitId, FormatName(), phaseName,
                                                  static_cast<int64_t>(elapsed * 1000));
    // Out of the registry before the listeners hear of it, so a late event from the library finds
    // no ad and cannot end the show a second time.
    Unregister();
    OnShowFailed.Raise({VRNAdErrorCode::ShowWatchdogTimeout,
                        Format("terminal callback missing (phase={0}, waited={1:F0}s)", phaseName, elapsed)});
}

void VRNRewardedAd::Handle(std::string_view what, const VRNNativeEvent& event) {
    if (what == "VideoStarted") OnVideoStarted.Raise(Info(event));
    if (what == "VideoCompleted") OnVideoCompleted.Raise(Info(event));
    // The reward is the one given to the constructor; the event itself carries none.
    if (what == "Earned") OnUserRewarded.Raise(Info(event), _reward);
    VRNFullScreenAd::Handle(what, event);
}

VRNBannerAd::VRNBannerAd(std::string adUnitId, bool isMrec, VRNBannerPosition position, std::string placement)
    : VRNAdBase(ExchangeFormat::Banner, std::move(adUnitId)), _isMrec(isMrec), _position(position) {
    Placement = std::move(placement);
}

void VRNBannerAd::LoadAd() {
    Register();
    VRNDspSDKPlatform().CreateBanner(InstanceId, AdUnitId, _isMrec, ToInt(_position), Placement);
}

void VRNBannerAd::ShowAd() { VRNDspSDKPlatform().SetBannerShown(InstanceId, true); }
void VRNBannerAd::HideAd() { VRNDspSDKPlatform().SetBannerShown(InstanceId, false); }
