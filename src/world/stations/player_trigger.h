// What the stations share in reacting to the player and to the first stage's guide.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "statics/vocabulary/item_type.h"

enum class GuideStep : int;

namespace PlayerTrigger {

inline constexpr std::string_view ROUTINE = "TriggerEnter";

// Restarts the station's routine of that name, which does the work a frame later, or once zones may react again.
void Restart(Component& station, Routine work);
void Restart(Component& station, std::function<void()> work);
inline void Stop(Component& station) { station.StopRoutine(ROUTINE); }

int CarriedCount(ItemType type);
void SetPlayerWorking(bool isWorking);

// Completes the guide's step if it is this one, and leaves it to somebody else to show the next.
void CompleteGuideSilently(GuideStep step);
bool IsKioskOpen();

}  // namespace PlayerTrigger
