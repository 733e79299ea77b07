#include "services/analytics/device_info_manager.h"

#include "engine/core/log.h"

void DeviceInfoManager::Initialize(Callback<> callback) {
    NotBuiltYet("DeviceInfoManager::Initialize");
    callback();
}
