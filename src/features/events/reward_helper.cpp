#include "features/events/reward_helper.h"

#include <cmath>

#include "framework/gameplay/text_helper.h"

namespace RewardHelper {

using enum ERewardType;

bool IsTimed(ERewardType type) { return type == NoAds || (type >= PlayerSpeedBuff && type <= CleanBotTimePlus); }

std::string GetRewardDesc(ERewardType type, float value, std::string_view minuteSuffix, std::string_view daySuffix) {
    if (type == Money || type == Jewel || type == Token) return Common::Helper::GetCountText(std::ceil(value));
    return IsTimed(type) ? Format("{0}{1}", value, type == NoAds ? daySuffix : minuteSuffix) : "";
}

}  // namespace RewardHelper
