#pragma once

#include <string>

#include "engine/core/enum.h"

NAMED_ENUM(FullScreenAdType, Interstitial, Rewarded);

// How one ad unit of the optimizer loads. The defaults are those of a list's first unit, which never gives up.
struct AdOptimizerConfig {
    using AdType = FullScreenAdType;
    static constexpr int UNLIMITED = -1;

    AdType Type = AdType::Interstitial;
    std::string UnitId;
    // Seconds before the first load.
    int StartInterval = 0;
    // The mediation may also retry by itself.
    bool AutoRetries = true;
    int RetryCount = UNLIMITED;
    // A retry waits 2^attempt seconds. The attempts count up from the first of these, and the second caps the power.
    int StartRetryAttempt = -1, MaxRetryAttempt = -1;
};
