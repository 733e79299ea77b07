/*
 * Answers the delivery track's three calls by handing each call's name to NotBuiltYet; Init's
 * callbacks stay unnamed.
 */
#include "features/events/delivery_manager.h"

#include "engine/core/log.h"

void DeliveryManager::Init(Callback<>, Callback<TimeSpan>, Callback<>) { NotBuiltYet("DeliveryManager::Init"); }
bool DeliveryManager::IsViewShown() {
    NotBuiltYet("DeliveryManager::IsViewShown");
    return {};
}
void DeliveryManager::HideView() { NotBuiltYet("DeliveryManager::HideView"); }
