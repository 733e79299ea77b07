#include "services/analytics/device_installation_info.h"

#include "engine/core/log.h"

void DeviceInstallationInfo::RecordAccessDate() { NotBuiltYet("DeviceInstallationInfo::RecordAccessDate"); }

void DeviceInstallationInfo::LogSummary() { NotBuiltYet("DeviceInstallationInfo::LogSummary"); }
