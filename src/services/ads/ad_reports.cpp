/*
 * Turns what the ad adapters know about revenue, load times and funnel steps into analytics
 * events. The first-preload report remembers for the length of a run which ad types it has sent;
 * the rest keeps no state here. Revenue goes first to the delegator that DelegatorOf picks for the
 * type, and last to the caller's listener.
 */
#include "services/ads/ad_reports.h"

#include <cmath>
#include <set>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "services/analytics/handlers/firebase_helper.h"
#include "services/analytics/records/vrn_analytic_helper.h"

namespace AdReports {
namespace {

struct FirstPreloads {
    std::set<AdType> sent;
};

std::string WithoutSpaces(std::string name) {
    std::erase(name, ' ');
    return name;
}

// Gives names one spelling: "Ad Net One" becomes "adnetone". The cast to unsigned char is needed
// because std::tolower is undefined for the negative values that a plain char can hold.
std::string Compact(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return WithoutSpaces(std::move(name));
}

}  // namespace

AdsEventDelegator DelegatorOf(AdType type) {
    if (type == AdType::Banner) return AnalyticsSender::AdsBannerEvent();
    return type == AdType::Interstitial ? AnalyticsSender::AdsInterstitialEvent()
                                        : AnalyticsSender::AdsRewardedVideoEvent();
}

void Funnel(EInterstitialAdsFunnel step) { AnalyticsSender::CustomEvent().Send(EnumName(step)); }

void Revenue(AdType type, const RevenuePaidInfo& paid, std::string_view waterfall,
             const IAdapter::RevenueCallback& listener) {
    using VrnAnalyticHelper::AdFormat;
    DelegatorOf(type).RevenuePaid(paid.adUnitId, paid);
    // The choice of format below has two branches and would log a banner as an interstitial, so
    // banners must be kept out here.
    if (type != AdType::Banner) {
        VrnAnalyticHelper::Log(type == AdType::RewardedVideo ? AdFormat::reward : AdFormat::interstitial,
                               paid.placement, paid.adUnitId, paid.networkName, paid.networkPlacement, waterfall,
                               paid.revenue);
    }
    listener({type, paid.adUnitId, paid.placement, paid.networkPlacement, paid.adFormat, paid.revenue});
}

void WaterfallLatency(std::string_view code, const AdInfo& ad) {
    using enum AdWaterfall::LoadState;
    if (!ad.waterfall) return;
    const CustomEventDelegator events = AnalyticsSender::CustomEvent();
    AnalyticsParams summary = {{"group", Compact(ad.waterfall->name)},
                               {"test", WithoutSpaces(ad.waterfall->testName)},
                               {"latency", ad.waterfall->latencyMilliseconds}};
    for (const AdWaterfall::Response& response : ad.waterfall->responses) {
        if (response.state == NotAttempted) continue;
        const AnalyticsParam partner{"partner", Compact(response.networkName)};
        if (response.state == Loaded) summary.push_back(partner);
        // For the code "RV" a loaded response goes out as ADLAT_RV_S and any other attempted one
        // as ADLAT_RV_F; the summary follows as ADLAT_RV.
        events.Send(Format("ADLAT_{0}_{1}", response.state == Loaded ? "S" : "F", code),
                    {partner, {"latency", response.latencyMilliseconds}});
    }
    events.Send(Format("ADLAT_{0}", code), summary);
}

void FirstPreload(AdType type, const AdInfo& ad) {
    if (!PerRun<FirstPreloads>().sent.insert(type).second) return;
    // The eCPM is the revenue times a thousand: 0.012 gives 12, while any negative revenue gives
    // -1. The elapsed time is rounded to hundredths, so 12.346 is sent as 12.35.
    FirebaseHelper::LogEvent("ad_preload_first", {{"ad_type", type == AdType::RewardedVideo ? "rv" : "is"},
                                                  {"network", ad.networkName},
                                                  {"ad_unit_id", ad.adUnitId},
                                                  {"revenue", ad.revenue},
                                                  {"ecpm", ad.revenue < 0 ? -1 : ad.revenue * 1000},
                                                  {"elapsed_sec", std::nearbyint(Time::RealNow() * 100) / 100}});
}

}  // namespace AdReports
