#pragma once

#include "engine/core/date_time.h"

// A chain of offers that is open for a period and then closed for a cool-down.
namespace RollingOfferManager {

void Init();
void TimeCheck();
bool RollingOfferActive();
// Whether the chain has an offer left.
bool RollingOfferOpenEnable();
// When the open period and the cool-down end.
DateTime OpenedDate();
DateTime ClosedDate();
// These are in minutes.
int CloseTime();
void OpenTimerReset(int minutes);
void CloseTimerReset(int minutes);

}  // namespace RollingOfferManager
