#pragma once

#include "engine/core/enum.h"

// How a desktop ad service behaves. Slow answers after SLOW_AD_SECONDS. NoFill and Error fail every load, and Error
// also the exchange's start. ShowError fails every show, and Silent never answers one.
NAMED_ENUM(AdServiceMode, Normal, Slow, NoFill, Error, ShowError, Silent);

inline constexpr float SLOW_AD_SECONDS = 3;

struct AdServiceModes {
    // The first also holds for header bidding and the app-open network.
    AdServiceMode mediation = AdServiceMode::Normal, exchange = AdServiceMode::Normal;
};
