#pragma once

#include <string>

#include "engine/scene/routine.h"

// The seasonal draw of real prizes.
namespace RealEventManager {

Routine CheckEnableRealEvent();
Routine CheckMinVersion();
Routine Init();
Routine CheckNetwork();
Routine Open(bool isFirst);
Routine OpenAtAppOpen();
bool IsCheckEnableRealEvent();
bool EnableRealEvent();
bool IsCheckNeedUpdate();
bool IsNeedUpdate();

}  // namespace RealEventManager

// The client of the event's server.
namespace WebRequest {

Routine RequestCurrentCountry();
bool IsCheckCountryType();
std::string CountryCode();

}  // namespace WebRequest
