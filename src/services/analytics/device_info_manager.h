#pragma once

#include "engine/core/event.h"

// The device as analytics describes it.
namespace DeviceInfoManager {

void Initialize(Callback<> callback);

}  // namespace DeviceInfoManager
