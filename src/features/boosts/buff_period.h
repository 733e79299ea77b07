#pragma once

#include <string_view>

#include "engine/core/date_time.h"

// The start and end of a timed buff, kept in the preferences by the events' clock.
struct BuffPeriod {
    std::string_view startKey, endKey;

    // Now, for a key that is missing or unreadable.
    static DateTime GetTimeByKey(std::string_view key);

    // Not while the clock stands before the start.
    bool IsRunning() const;
    float RemainingSeconds() const;
    float TotalSeconds() const;

    // Moves a running buff's end by the length and the extra, or begins one of that length. False when that left
    // nothing to store.
    bool Add(TimeSpan length, TimeSpan extraWhenRunning = {}) const;
    void Delete() const;
};
