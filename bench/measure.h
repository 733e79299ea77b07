#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/runtime.h"

// What a frame cost, on average.
struct FrameCost {
    double milliseconds = 0;
    double allocations = 0;  // By operator new, on this thread.
};

// By operator new, on this thread, since the program started.
size_t AllocationCount();

// Plays some frames to warm up, then one for each of the benchmark's iterations.
FrameCost MeasureFrames(benchmark::State& state, const std::function<void()>& frame);

// A run without content, at a steady 60 frames a second.
class BareRun {
public:
    void Step();

private:
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    Runtime _runtime{{.clock = _clock}};
};
