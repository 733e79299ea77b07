#pragma once

#include "platform/analytics_service.h"

// Each service writes its reports as JSON lines to a file in the data folder: analytics_cloud.jsonl, analytics_game,
// analytics_in_game and analytics_attribution.
std::unique_ptr<AnalyticsServices> MakeDesktopAnalytics();
