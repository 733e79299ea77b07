#pragma once

#include "engine/core/math.h"
#include "engine/io/preferences.h"

// Adds one to a counter in the preferences, and gives the new count.
inline int CountUp(std::string_view key) {
    const int count = SaturatingAdd(Preferences::GetInt(key), 1);
    Preferences::SetInt(key, count);
    return count;
}
