/*
 * Replaces the global operator new so that each allocation through it raises a per-thread counter
 * and then calls that thread's watch, if one is set.
 */
#include "support/engine/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
thread_local AllocationWatch watching = nullptr;
}  // namespace

// A sanitizer's allocator stays in place, so that it goes on checking.
#if !__has_feature(thread_sanitizer) && !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    if (watching) watching();
    // malloc(0) may give null, which would pass for running out of memory, so an empty request
    // asks for one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

size_t AllocationsOnThisThread() { return allocations; }

bool AreAllocationsCounted() {
#if !__has_feature(thread_sanitizer) && !__has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
}

void WatchAllocations(AllocationWatch watch) { watching = watch; }
