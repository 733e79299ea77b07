#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"

// The delivery reward track, which runs in periods with breaks between them.
namespace DeliveryManager {

void Init(Callback<> onOperatingStart, Callback<TimeSpan> onOperating, Callback<> onBreakStart);
bool IsViewShown();
void HideView();

}  // namespace DeliveryManager
