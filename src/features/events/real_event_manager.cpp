/*
 * Answers each call by handing the function's own name to NotBuiltYet and then ending: the
 * routines finish without waiting, the yes-or-no queries return false and the country code is an
 * empty string. No state is kept here, so no call depends on an earlier one.
 */
#include "features/events/real_event_manager.h"

#include "engine/core/log.h"

Routine RealEventManager::CheckEnableRealEvent() {
    NotBuiltYet("RealEventManager::CheckEnableRealEvent");
    // The co_return is what makes this body a coroutine; without it the function would be an
    // ordinary one that has to return a Routine itself.
    co_return;
}
Routine RealEventManager::CheckMinVersion() {
    NotBuiltYet("RealEventManager::CheckMinVersion");
    co_return;
}
Routine RealEventManager::Init() {
    NotBuiltYet("RealEventManager::Init");
    co_return;
}
Routine RealEventManager::CheckNetwork() {
    NotBuiltYet("RealEventManager::CheckNetwork");
    co_return;
}
Routine RealEventManager::Open(bool) {
    NotBuiltYet("RealEventManager::Open");
    co_return;
}
Routine RealEventManager::OpenAtAppOpen() {
    NotBuiltYet("RealEventManager::OpenAtAppOpen");
    co_return;
}
bool RealEventManager::IsCheckEnableRealEvent() {
    NotBuiltYet("RealEventManager::IsCheckEnableRealEvent");
    return {};
}
bool RealEventManager::EnableRealEvent() {
    NotBuiltYet("RealEventManager::EnableRealEvent");
    return {};
}
bool RealEventManager::IsCheckNeedUpdate() {
    NotBuiltYet("RealEventManager::IsCheckNeedUpdate");
    return {};
}
bool RealEventManager::IsNeedUpdate() {
    NotBuiltYet("RealEventManager::IsNeedUpdate");
    return {};
}
Routine WebRequest::RequestCurrentCountry() {
    NotBuiltYet("WebRequest::RequestCurrentCountry");
    co_return;
}
bool WebRequest::IsCheckCountryType() {
    NotBuiltYet("WebRequest::IsCheckCountryType");
    return {};
}
std::string WebRequest::CountryCode() {
    NotBuiltYet("WebRequest::CountryCode");
    return {};
}
