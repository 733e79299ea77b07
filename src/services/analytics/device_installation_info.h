#pragma once

#include <set>
#include <string>

#include "engine/core/date_time.h"

struct DeviceInstallationInfoData {
    std::string userAcquisitionChannel, userCampaign;
    // In UTC, as are the days on which the app was started.
    DateTime installationDate;
    std::string firstInstallVersion, installationsId, analyticsInstanceId;
    std::set<std::string> accessedDates;
};

// When and how the game came onto this device, kept in "device_installation_info.json". Main thread only.
namespace DeviceInstallationInfo {

const DeviceInstallationInfoData& Info();
void RecordAccessDate();
int GetDaysSinceInstallation();
// 0 on the first day.
int GetActiveDaysCount();

// These ignore an empty id.
void SetAnalyticsInstanceId(std::string id);
void SetInstallationsId(std::string id);
// A channel or campaign that is known is never replaced.
void SetUserAcquisitionChannel(std::string channel, std::string campaign);
// The campaign in two pieces that fit a user property.
std::string UserAcquisitionCampaign1();
std::string UserAcquisitionCampaign2();

void LogSummary();

}  // namespace DeviceInstallationInfo
