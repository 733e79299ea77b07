#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/event.h"

// How much memory the device has left, and a way to give some back.
class SystemMemory {
public:
    struct Status {
        int64_t availableBytes = 0;
        bool isLow = false;
    };

    virtual ~SystemMemory() = default;

    // The system warns that it is running out.
    Event<> lowMemory;

    // Nothing when the system does not tell.
    virtual std::optional<Status> Query() = 0;
    // Returns to the system what the game has freed.
    virtual void Trim(Callback<> done) = 0;
};
