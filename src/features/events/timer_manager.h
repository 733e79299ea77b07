#pragma once

#include "engine/core/date_time.h"
#include "game/session/one_time_flags.h"

namespace TimerManager {

// The clock of the timed events and buffs, in UTC. A developer build runs it as many days ahead as its tools say.
inline DateTime GetCurrentTime() { return OneTimeFlags::CheatUtcNow(); }

}  // namespace TimerManager
