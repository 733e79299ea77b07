#pragma once

#include <cstddef>

// The heap allocations that operator new has made on the calling thread since the program started, for tests that
// hold a piece of work to allocating nothing, or no more for more data, once it has warmed up.
size_t AllocationsOnThisThread();
// False where a sanitizer brings its own allocator, and nothing is counted.
bool AreAllocationsCounted();

// The allocations of the calling thread while it lives.
class AllocationsSince {
public:
    AllocationsSince() : _start(AllocationsOnThisThread()) {}
    size_t Count() const { return AllocationsOnThisThread() - _start; }

private:
    size_t _start;
};
