#pragma once

#include "services/analytics/analytics_events.h"

// The cloud analytics service.
namespace FirebaseHelper {

// Adds the user properties. Events are dropped until the cloud services are up.
void LogEvent(std::string_view eventName, const AnalyticsParams& parameters);
void RevenuePaid(const RevenuePaidInfo& info);

}  // namespace FirebaseHelper
