#pragma once

#include <functional>

#include "engine/scene/routine.h"

// Waits that end at once when there is nothing to wait for, where the engine's own always cost a frame. Those live in
// the waiting routine's frame and allocate nothing, so there is no cache of them.
namespace Yielders {

Routine WaitForSecondsRealtime(double sec);
Routine WaitForSecondsUnscaled(double sec);
Routine WaitUntil(std::function<bool()> predicate);
Routine WaitWhile(std::function<bool()> predicate);

}  // namespace Yielders
