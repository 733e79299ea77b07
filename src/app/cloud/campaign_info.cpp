/*
 * Sends the stored campaign name to cloud analytics as a default event parameter, and the id in
 * its brackets as a user property. The campaign must already be in the installation record, as an
 * empty name ends the call before anything is sent.
 */
#include "app/cloud/campaign_info.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "platform/analytics_service.h"
#include "platform/platform.h"
#include "services/analytics/device_installation_info.h"

namespace {
void Say(std::string_view text) { Log::Info(Format("[Varnholt.App.AppendCampaign] {0}", text)); }
}  // namespace

void AppendCampaignInfoToFirebaseUserProperty() {
    Say("BEGIN");
    const std::string name = DeviceInstallationInfo::Info().userCampaign;
    if (name.empty()) return Say("STOP | name is null or empty");
    AnalyticsService& analytics = *Platform::Current().analytics->cloud;
    analytics.SetDefaultEventParameters({{"campaign_name", name}});
    Say("name: " + name);

    // Searching from the end takes the last brackets: "a (1) b (42)" gives 42.
    const size_t begin = name.rfind('('), end = name.rfind(')');
    if (begin == name.npos || end == name.npos) return Say("STOP | not found id.");
    // Catches "()" and also ")(", for which the unsigned length below would wrap round.
    if (end <= begin + 1) return Say(Format("id is null or empty. begin: {0},  end: {1}", begin, end));
    const std::string id = name.substr(begin + 1, end - begin - 1);
    analytics.SetUserProperty("campaign_id", id);
    Say("id: " + id);
    Say("END");
}
