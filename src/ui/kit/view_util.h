#pragma once

#include "engine/render/assets.h"
#include "statics/vocabulary/reward_type.h"

namespace ViewUtil {

// Null for a reward that has no icon.
SpritePtr LoadIcon(ERewardType rewardType);

// "x30", "5min", "1day".
std::string ConvertText(ERewardType rewardType, float rewardValue);
}  // namespace ViewUtil
