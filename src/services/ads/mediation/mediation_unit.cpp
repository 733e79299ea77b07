/*
 * Loads and shows a single ad unit through the mediation and times each step with a performance
 * trace. RequestLoad may first fetch a header bid, whose outcome is attached to the unit as an
 * extra parameter before the mediation is asked to load. The adapter feeds events back in, and
 * these close the trace that the matching request opened and keep the revenue up to date. The bid
 * functions are free functions, as the banner uses them too without being a unit.
 */
#include "services/ads/mediation/mediation_unit.h"

#include "devtools/performance/firebase_performance.h"
#include "engine/core/format.h"
#include "platform/ads/header_bidding.h"
#include "platform/platform.h"
#include "services/ads/mediation/amazon_setting.h"

using FirebasePerformance::PutAttribute, FirebasePerformance::StartTrace;

namespace {

constexpr int BID_WIDTH = 320, BANNER_BID_HEIGHT = 50, VIDEO_BID_HEIGHT = 480;

const std::string& SlotOf(MediationFormat format) {
    const AmazonSetting& setting = AmazonSetting::Instance();
    if (format == MediationFormat::Banner) return setting.BannerSlotId();
    return format == MediationFormat::Rewarded ? setting.RewardedVideoSlotId() : setting.InterstitialSlotId();
}

}  // namespace

AdMediation& Mediation() { return *Platform::Current().adMediation; }

void InitHeaderBidding(bool logsAndTests) {
    const std::string& appId = AmazonSetting::Instance().AppId();
    if (!appId.empty()) Platform::Current().headerBidding->Initialize(appId, logsAndTests);
}

// Both ids are needed: with an app id but an empty banner slot, banners go without bids while the
// other formats may still have them.
bool TakesBids(MediationFormat format) { return !AmazonSetting::Instance().AppId().empty() && !SlotOf(format).empty(); }

void RequestBid(MediationFormat format, const std::string& adUnitId, Callback<const AdError*> then) {
    // The answer may come after this function has returned, so both handlers capture the id and
    // the callback by copy.
    const auto onResponse = [=](const std::string& response) {
        // Must precede the callback, which starts the load that is to use this parameter.
        Mediation().SetExtraParameter(adUnitId, "amazon_ad_response", response);
        then(nullptr);
    };
    const auto onError = [=](const AdError& error) {
        Log::Info(
            Format("[ApplovinAdapter] No bid for {0}. code: {1},  message: {2}", format, error.code, error.message));
        Mediation().SetExtraParameter(adUnitId, "amazon_ad_error", error.message);
        // The pointer refers to the handler's argument, so the callback must not keep it beyond
        // the call.
        then(&error);
    };
    const int height = format == MediationFormat::Banner ? BANNER_BID_HEIGHT : VIDEO_BID_HEIGHT;
    Platform::Current().headerBidding->RequestBid({SlotOf(format), BID_WIDTH, height}, {then.GetOwner(), onResponse},
                                                  {then.GetOwner(), onError});
}

MediationUnit::MediationUnit(MediationFormat format, std::string id) : _format(format), _id(std::move(id)) {}

bool MediationUnit::IsLoaded() const { return !_id.empty() && Mediation().IsReady(_id); }

void MediationUnit::RequestLoad() {
    // The flag is set even when no bid is taken. With bids available, the first call runs LOAD_AZ
    // and then LOAD, and the second runs LOAD alone.
    if (std::exchange(_hasRequested, true) || !TakesBids(_format)) return LoadWithoutBid();
    const std::string trace = Trace("LOAD_AZ");
    StartTrace(trace);
    PutAttribute(trace, "AdUnitId", SlotOf(_format));
    RequestBid(_format, _id, {this, [this, trace](const AdError* error) {
                                  if (error) PutAttribute(trace, "Error", error->message);
                                  FirebasePerformance::StopTrace(trace);
                                  // Reached with or without a bid, so a failed bid delays the load
                                  // but does not prevent it.
                                  LoadWithoutBid();
                              }});
}

void MediationUnit::LoadWithoutBid() {
    // Ended by OnLoadSuccess or OnLoadFailed.
    StartTrace(Trace("LOAD"));
    PutAttribute(Trace("LOAD"), "AdUnitId", _id);
    Mediation().Load(_format, _id);
}

void MediationUnit::Show(const std::string& placement) {
    const std::string trace = Trace("SHOW");
    StartTrace(trace);
    if (!placement.empty()) PutAttribute(trace, "Placement", placement);
    PutAttribute(trace, "AdUnitId", _id);
    Mediation().Show(_id, placement);
    // The ad is used up, so its revenue must not count for the unit until the next load sets a new
    // one.
    _revenue = 0;
}

void MediationUnit::OnLoadSuccess(const AdInfo& ad) {
    StopTrace("LOAD", &ad, nullptr);
    _revenue = ad.revenue;
}

void MediationUnit::OnLoadFailed(const AdError& error) { StopTrace("LOAD", nullptr, &error); }

void MediationUnit::OnAdDisplayed(const AdInfo& ad) {
    StopTrace("SHOW", &ad, nullptr);
    // SHOW covers the time from the request to the display, and COMPLETE the time from there until
    // the ad is closed.
    const std::string trace = Trace("COMPLETE");
    StartTrace(trace);
    PutAttribute(trace, "AdUnitId", _id);
    PutAttribute(trace, "Network", ad.networkName);
    PutAttribute(trace, "Placement", ad.networkPlacement);
}

void MediationUnit::OnShowFailed(const AdInfo& ad, const AdError& error) { StopTrace("SHOW", &ad, &error); }
void MediationUnit::OnAdClosed(const AdInfo& ad) { StopTrace("COMPLETE", &ad, nullptr); }

std::string MediationUnit::Trace(std::string_view step) const {
    // A rewarded load gives "VRN_RV_LOAD". The unit's id is not part of the name and is attached
    // as an attribute instead.
    return Format("VRN_{0}_{1}", _format == MediationFormat::Rewarded ? "RV" : "IS", step);
}

void MediationUnit::StopTrace(std::string_view step, const AdInfo* ad, const AdError* error) const {
    const std::string trace = Trace(step);
    // The trailing underscore keeps values set at the end apart from those set at the start, such
    // as "AdUnitId" in LoadWithoutBid.
    PutAttribute(trace, "AdUnitId_", _id);
    if (ad) {
        PutAttribute(trace, "Network_", ad->networkName);
        PutAttribute(trace, "Placement_", ad->networkPlacement);
    }
    if (error) PutAttribute(trace, "Error", error->message);
    FirebasePerformance::StopTrace(trace);
}
