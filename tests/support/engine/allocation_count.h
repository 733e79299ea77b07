#pragma once

#include <cstddef>

// The heap allocations that operator new has made on the calling thread since the program started, for tests that
// hold a piece of work to allocating nothing, or no more for more data, once it has warmed up, and for the bench.
size_t AllocationsOnThisThread();
// False where a sanitizer brings its own allocator, and nothing is counted.
bool AreAllocationsCounted();
// Called after each allocation on the calling thread, until it watches with null: the bench samples call stacks so.
using AllocationWatch = void (*)();
void WatchAllocations(AllocationWatch watch);

// The allocations of the calling thread while it lives.
class AllocationsSince {
public:
    AllocationsSince() : _start(AllocationsOnThisThread()) {}
    size_t Count() const { return AllocationsOnThisThread() - _start; }

private:
    size_t _start;
};
