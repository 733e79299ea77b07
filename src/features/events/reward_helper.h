#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "statics/vocabulary/reward_type.h"

class TextLabel;

// The amount texts of rewards, and their grants with the popups that follow. Currencies are counts rounded up, buffs
// minutes, and the removal of ads days.
namespace RewardHelper {

inline constexpr int HOURS_PER_DAY = 24, MINUTES_PER_HOUR = 60, SECONDS_PER_MINUTE = 60;

// The buffs and the removal of ads last for a time; the other rewards are counted or are single things.
bool IsTimed(ERewardType type);
// A currency's count, a buff's minutes or the days without ads, in the player's language ("3 min", "1 day"). Empty
// for any other reward.
std::string GetRewardDesc(ERewardType type, float value);
// The same with the marks that follow the number, for where the words do not fit.
std::string GetRewardDesc(ERewardType type, float value, std::string_view minuteSuffix, std::string_view daySuffix);
// The same written into the label, which may be missing.
void GetRewardDesc(ERewardType type, float value, const Ref<TextLabel>& changedText);

// With `isMaxMoney`, money goes to the highest opened stage.
void RewardReceived(ERewardType type, float value, bool isMaxMoney);
// Grants each type that has an amount, then queues an unlock popup for each outfit and one popup for the rest.
void ProcessRewardReceived(const std::vector<ERewardType>& types, const std::vector<float>& values, bool isRewardPopup,
                           bool isForceOpen, bool isMaxMoney, float delay);

}  // namespace RewardHelper
