/*
 * Passes its own qualified name to NotBuiltYet on every call, and returns an empty value where one
 * is due: false from the two questions, 0 from CloseTime and a default DateTime from the two
 * dates. It keeps no state, and the resets ignore their minutes.
 */
#include "features/shop/rolling_offer_manager.h"

#include "engine/core/log.h"

void RollingOfferManager::Init() { NotBuiltYet("RollingOfferManager::Init"); }
void RollingOfferManager::TimeCheck() { NotBuiltYet("RollingOfferManager::TimeCheck"); }
bool RollingOfferManager::RollingOfferActive() {
    NotBuiltYet("RollingOfferManager::RollingOfferActive");
    return {};
}
bool RollingOfferManager::RollingOfferOpenEnable() {
    NotBuiltYet("RollingOfferManager::RollingOfferOpenEnable");
    return {};
}
DateTime RollingOfferManager::OpenedDate() {
    NotBuiltYet("RollingOfferManager::OpenedDate");
    return {};
}
DateTime RollingOfferManager::ClosedDate() {
    NotBuiltYet("RollingOfferManager::ClosedDate");
    return {};
}
int RollingOfferManager::CloseTime() {
    NotBuiltYet("RollingOfferManager::CloseTime");
    return {};
}
void RollingOfferManager::OpenTimerReset(int) { NotBuiltYet("RollingOfferManager::OpenTimerReset"); }
void RollingOfferManager::CloseTimerReset(int) { NotBuiltYet("RollingOfferManager::CloseTimerReset"); }
