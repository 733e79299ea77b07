#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"

// Finds the player's country by asking a geolocation service about the device's public address.
namespace CountryUtil {

NAMED_ENUM(ECountry, Unknown, UnitedStates, Korea, Japan, China, UnitedKingdom, France, Germany, Italy, Spain, Russia,
           Brazil, Mexico, Canada, Australia, Singapore, Malaysia, Indonesia, Thailand, Vietnam, Philippines, HongKong,
           Taiwan, India, Pakistan, Bangladesh, Nepal, SriLanka, Myanmar, Iran, Iraq, SaudiArabia, UnitedArabEmirates,
           Oman, Qatar, Bahrain, Kuwait, Lebanon, Israel, Egypt, Nigeria, Kenya, SouthAfrica, Turkey, Greece);

// `service` is the address of the geolocation service. The answer comes once, and is Unknown on any failure.
void TryGetCurrentCountry(std::string service, Callback<ECountry> done);
Routine GetCountryFromIP(std::string service, Callback<ECountry> done);
// UnitedStates for an empty code.
ECountry ParseCountryCode(std::string code);

}  // namespace CountryUtil
