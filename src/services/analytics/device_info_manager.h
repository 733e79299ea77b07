#pragma once

#include "engine/core/event.h"

struct DeviceInfoData {
    // "Unknown" when the country could not be fetched.
    std::string countryCode;
    std::string deviceId, operatingSystem, googleAdId, adjustId, appsFlyerId;
};

// The device as analytics describes it, kept in "device_info.json". Main thread only.
namespace DeviceInfoManager {

// Calls back once the country is settled, which may take a request.
void Initialize(Callback<> onInitialized);
const DeviceInfoData& Info();

// The first two ignore an empty id and "null".
void SetAppsFlyerId(std::string id);
void SetAdjustId(std::string id);
void SetGoogleAdId(std::string id);

// Whether this build may write to the makers' event log: a developer build, or a version x.y.0.
bool IsVaildBuildVersion();

}  // namespace DeviceInfoManager
