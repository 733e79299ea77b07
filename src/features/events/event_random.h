#pragma once

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "features/events/timer_manager.h"

// The live events draw from a generator of their own, so that a challenge or a spin leaves the restaurant's draws
// as they were. It is seeded from the events' clock when first used in a run.
inline RandomGenerator& EventRandom() {
    struct Seeded {
        RandomGenerator generator{static_cast<uint64_t>(TimerManager::GetCurrentTime().Ticks())};
    };
    return PerRun<Seeded>().generator;
}
