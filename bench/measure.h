#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/runtime.h"
#include "support/engine/allocation_count.h"

// What a frame cost, on average.
struct FrameCost {
    double milliseconds = 0;
    double allocations = 0;  // By operator new, on this thread.
};

// Records the call stack of every `every`th allocation on this thread while CountTowardsSamples(true) holds, and prints
// them to the standard error, each as "allocation sample N" and then a line for each frame of the stack.
void SampleAllocations(size_t every);
void CountTowardsSamples(bool counts);
void PrintAllocationSamples();
// How many have been taken, and one of them alone, for a run that prints only some frames' samples.
size_t AllocationSamplesTaken();
void PrintAllocationSample(size_t index);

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
