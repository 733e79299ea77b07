#pragma once

#include "engine/core/event.h"

// The player's choice about the data-sharing service, which this platform does not have. Each call is answered on the
// next frame; a second of its kind before then is refused at once.
namespace BrightDataHelper {

enum class EDeviceStatus { NoSelections, Agreed, Disagreed, NotSupportedDevice };

inline bool IsSupportedDevice() { return false; }
inline EDeviceStatus DeviceStatusEnum() { return EDeviceStatus::NotSupportedDevice; }

bool IsInited();
void TryInit(Callback<bool> doneCallback);
void TryOptIn(Callback<bool> doneCallback);
void TryOptOut(Callback<bool> doneCallback);
inline void NotifyConsentShown() {}

}  // namespace BrightDataHelper
