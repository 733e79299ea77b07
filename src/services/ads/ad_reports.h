#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/ads/ad_adapter.h"
#include "services/analytics/analytics_sender.h"

// What the adapters tell analytics alike.
namespace AdReports {

using AdType = AdManager::RevenuePaidInfo::EAdType;

AdsEventDelegator DelegatorOf(AdType type);
void Funnel(EInterstitialAdsFunnel step);
// To the analytics services, to the server's log unless it is a banner, and to the listener.
void Revenue(AdType type, const RevenuePaidInfo& paid, std::string_view waterfall,
             const IAdapter::RevenueCallback& listener);
// The code is "IS", "RV" or "BN".
void WaterfallLatency(std::string_view code, const AdInfo& ad);
// Does nothing after the run's first ad of that type.
void FirstPreload(AdType type, const AdInfo& ad);

}  // namespace AdReports
