/*
 * Registers a default-constructed settings object with Resources, under the path that its type
 * names.
 */
#include "content/analytics_settings.h"

#include "engine/scene/resources.h"
#include "services/analytics/analytics_settings.h"

void RegisterAnalyticsSettings() {
    Resources::Add<AnalyticsV2Settings>(AnalyticsV2Settings::PATH,
                                        [] { return std::make_shared<AnalyticsV2Settings>(); });
}
