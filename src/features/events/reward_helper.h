#pragma once

#include <string>
#include <string_view>

#include "statics/vocabulary/reward_type.h"

namespace RewardHelper {

// The buffs and the removal of ads last for a time; the other rewards are counted or are single things.
bool IsTimed(ERewardType type);
// A currency's count, a buff's minutes or the days without ads. Empty for any other reward.
std::string GetRewardDesc(ERewardType type, float value, std::string_view minuteSuffix, std::string_view daySuffix);

}  // namespace RewardHelper
