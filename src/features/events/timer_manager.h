#pragma once

#include "engine/core/date_time.h"

namespace TimerManager {

// The clock of the timed events.
inline DateTime GetCurrentTime() { return DateTime::UtcNow(); }

}  // namespace TimerManager
