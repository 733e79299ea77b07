#pragma once

// When and how the game came onto this device.
namespace DeviceInstallationInfo {

void RecordAccessDate();
void LogSummary();

}  // namespace DeviceInstallationInfo
