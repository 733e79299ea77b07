#pragma once

#include "engine/core/enum.h"

// The networks whose pages the game asks the player to follow. The numbers are stored.
NAMED_ENUM(ESNSType, Unknown = -1, Youtube, Tiktok, Instagram);

inline constexpr ESNSType FOLLOWED_NETWORKS[] = {ESNSType::Youtube, ESNSType::Tiktok, ESNSType::Instagram};
