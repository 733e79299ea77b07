// What the stations share in reacting to the player and to the first stage's guide.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "statics/vocabulary/item_type.h"

enum class GuideIndex : int;

namespace PlayerTrigger {

inline constexpr std::string_view ROUTINE = "TriggerEnter";

// Restarts the station's routine of that name, which runs `work` a frame later if stations may still react then.
void Restart(Component& station, Routine work);
void Restart(Component& station, std::function<void()> work);
inline void Stop(Component& station) { station.StopRoutine(ROUTINE); }

int CarriedCount(ItemType type);
void SetPlayerWorking(bool isWorking);

// Only ever true on the first stage.
bool IsGuideAt(GuideIndex step);
// Completes the guide's step if it is this one.
void CompleteGuideStep(GuideIndex step, bool showNext = true);
bool IsKioskOpen();

}  // namespace PlayerTrigger
