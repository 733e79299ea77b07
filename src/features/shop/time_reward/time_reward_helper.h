#pragma once

#include <optional>

#include "features/shop/time_reward/time_reward_info.h"

class Transform;

// The shop's daily chain of free rewards: each step is free once its wait is over, or at once for jewels or an ad.
// After the last step the chain rests until the next local day.
namespace TimeRewardHelper {

// Once a run.
void Init();
bool IsInited();
// Null while the chain is done for today.
TimeRerwardInfo* CurrentTimeRewardInfo();
int StepCount();
// Raised when the chain moves on.
Event<>& OnChangeTimeRewardEvent();

// By the current stage, or on an event stage by the main stage before it. The order counts from 1.
int GetAmount(int order);
int GetAmountByOpenedHighStage(int order);

// Free, once the wait is over.
void TryGetReward(Callback<bool> done);
// During the wait: for jewels while there are enough, otherwise for an ad.
void TryGetRewardWithAds(Callback<bool> done, const Ref<Transform>& from);

}  // namespace TimeRewardHelper
