#pragma once

#include "services/analytics/analytics_events.h"

// The attribution service.
namespace AppsflyerHelper {

// Reports the previous session's length, now and whenever a session starts.
void Initialize();
// Without `allowDuplicate`, an event of this name is sent once in the life of the installation.
void trackEvent(std::string_view eventName, bool allowDuplicate = false, const AnalyticsParams& extraParams = {});
void trackAdRevenueEvent(const RevenuePaidInfo& info);

}  // namespace AppsflyerHelper
