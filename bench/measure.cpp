/*
 * Measures what a frame costs in time and allocations, and can record where allocations come from.
 * SampleAllocations installs a hook that fills a fixed array of call stacks, CountTowardsSamples
 * switches it on for the calling thread, and the print functions read the array afterwards.
 * MeasureFrames is independent of the sampling and uses only the thread's allocation count.
 */
#include "measure.h"

#include <execinfo.h>

#include <array>
#include <chrono>
#include <cstdio>

namespace {

constexpr int WARM_UP_FRAMES = 120;

// The call stacks of every so many allocations, while sampling: see SampleAllocations.
struct Sample {
    std::array<void*, 32> frames;
    int depth;
};
constexpr size_t MOST_SAMPLES = 4096;
std::array<Sample, MOST_SAMPLES> samples;
size_t sampleCount = 0, sampleEvery = 0;
thread_local bool isSampling = false, isInSample = false;

void TakeSample() {
    // The thread's running count decides, not the count since sampling was switched on: with
    // sampleEvery at 100, samples fall where the count is 300, 400 and so on. Once the array is
    // full, later ones are dropped.
    if (!isSampling || isInSample || sampleEvery == 0 || AllocationsOnThisThread() % sampleEvery != 0 ||
        sampleCount == MOST_SAMPLES)
        return;
    // Should backtrace allocate, the hook is entered again, and this flag makes it return at once.
    isInSample = true;
    Sample& sample = samples[sampleCount++];
    sample.depth = backtrace(sample.frames.data(), static_cast<int>(sample.frames.size()));
    isInSample = false;
}

}  // namespace

void SampleAllocations(size_t every) {
    // The first call loads the unwinder, which allocates.
    void* frame = nullptr;
    backtrace(&frame, 1);
    sampleEvery = every;
    WatchAllocations(&TakeSample);
}

void CountTowardsSamples(bool counts) { isSampling = counts; }

void PrintAllocationSamples() {
    for (size_t index = 0; index < sampleCount; ++index) PrintAllocationSample(index);
}

size_t AllocationSamplesTaken() { return sampleCount; }

void PrintAllocationSample(size_t index) {
    std::fprintf(stderr, "allocation sample %zu\n", index);
    backtrace_symbols_fd(samples.at(index).frames.data(), samples.at(index).depth, 2);
}

FrameCost MeasureFrames(benchmark::State& state, const std::function<void()>& frame) {
    for (int i = 0; i < WARM_UP_FRAMES; i++) frame();

    size_t allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto iteration : state) {
        // Taking the difference leaves out whatever the benchmark loop itself allocates between
        // frames.
        const size_t before = AllocationsOnThisThread();
        frame();
        allocations += AllocationsOnThisThread() - before;
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    return {elapsed.count() / frames, static_cast<double>(allocations) / frames};
}

void BareRun::Step() {
    _clock->Advance(1 / 60.0);
    _runtime.Step();
}
