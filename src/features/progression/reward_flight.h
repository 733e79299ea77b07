#pragma once

#include <algorithm>

#include "engine/scene/transform.h"
#include "statics/vocabulary/reward_type.h"

// Flies a claimed reward's icons from where it was shown to its counter. The callers count the icons, each by its own
// rule for money; other currencies fly as many as they are worth, up to MOST_ICONS.
namespace RewardFlight {

inline constexpr int MOST_ICONS = 15;

// Nothing flies for a reward without a counter.
void Play(ERewardType type, int icons, const Ref<Transform>& from);
// As many as the amount, up to MOST_ICONS.
inline int IconsFor(int amount) { return std::clamp(amount, 0, MOST_ICONS); }

}  // namespace RewardFlight
