#pragma once

#include "services/analytics/analytics_events.h"

// Builds the records of the makers' own event log, each with the user's, the device's and the session's figures.
namespace VrnAnalyticHelper {

NAMED_ENUM(AdFormat, reward, interstitial);

// The test that this user is in, which every later record names.
void SetAbStatus(std::string_view abTestKey, std::string_view abTestValue);

// A paid impression.
void Log(AdFormat ad_format, std::string_view placement, std::string_view ad_unit_id, std::string_view network,
         std::string_view ad_placement, std::string_view waterfall, double revenue);
// A purchase, after it has been counted.
void Log(ItemCategory category, std::string_view productId, float price);
// A custom event.
void Log(std::string_view eventName, const AnalyticsParams& params, bool immediately);
// One window of frame rates.
void Log(int playtime, float minFps, float maxFps, float avgFps);

}  // namespace VrnAnalyticHelper
