#include "measure.h"

#include <chrono>
#include <cstdlib>
#include <new>

namespace {

constexpr int WARM_UP_FRAMES = 120;

thread_local size_t allocationCount = 0;

}  // namespace

// A sanitizer brings its own allocator, and then the count stays at nought.
#if !__has_feature(thread_sanitizer) && !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    allocationCount++;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

size_t AllocationCount() { return allocationCount; }

FrameCost MeasureFrames(benchmark::State& state, const std::function<void()>& frame) {
    for (int i = 0; i < WARM_UP_FRAMES; i++) frame();

    size_t allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto iteration : state) {
        const size_t before = allocationCount;
        frame();
        allocations += allocationCount - before;
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    return {elapsed.count() / frames, static_cast<double>(allocations) / frames};
}

void BareRun::Step() {
    _clock->Advance(1 / 60.0);
    _runtime.Step();
}
