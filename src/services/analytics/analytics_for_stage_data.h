#pragma once

#include "services/ads/ad_placements.h"
#include "statics/vocabulary/item_type.h"

// Counts play time, ads and sales for the stage summary.
namespace AnalyticsForStageData {

void Init();
void AddFrameTime();
float PlayTime();
bool IsEnableUser();
void SetInterstitialAdCount();
void SetShowRewardAdCount(RewardedPlacement placement);
void AddSellFoodCount(ItemType type, int amount = 1);
void AddSellPackageCount(int amount = 1);

}  // namespace AnalyticsForStageData
