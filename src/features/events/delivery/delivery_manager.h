#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"

class DeliveryRewards;
class DeliveryView;

// The delivery reward track, which runs in periods with breaks between them. It owns the track, the screen and the
// period clock, on the device's local time; the periods follow from the track's saved end time, so a restart resumes
// the right one and a long absence skips whole cycles.
namespace DeliveryManager {

inline constexpr const char* VIEW_PATH = "UI/Delivery/DeliveryView";

bool DeliveryActive();
// In minutes.
int OPERATING_PERIOD();
int BREAKING_PERIOD();

// Once, when the game scene starts. Nothing is made while the event is off.
void Init(Callback<> onOperatingStart, Callback<TimeSpan> onOperating, Callback<> onBreakStart);
// Sets the end of a fresh period when none is set, and restarts the period clock.
void StartTimer();

// Null while the event is off.
DeliveryRewards* Data();
Ref<DeliveryView> View();
bool IsViewShown();
void HideView();

// Of the clock's latest step; both false before the first and during the step that starts a new cycle.
bool IsOperating();
bool IsBreaking();
bool IsTimerStarted();
DateTime OperationEndTime();
DateTime BreakEndTime();

}  // namespace DeliveryManager
