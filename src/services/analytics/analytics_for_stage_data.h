#pragma once

#include "features/shop/product.h"
#include "services/ads/ad_placements.h"
#include "statics/vocabulary/item_type.h"

// Counts play time, ads, purchases and sales for the stage summary. Sales are kept in the stages' records, the rest in
// the preferences.
namespace AnalyticsForStageData {

void Init();
void AddFrameTime();
float PlayTime();
// False for an installation that had made progress before play time was first counted.
bool IsEnableUser();
// So that the next run goes on from here.
void StorePlayTime();

// Counts only on the first main stage and the first event stage.
void SetInterstitialAdCount();
int GetInterstitialCount();
void SetShowRewardAdCount(RewardedPlacement placement);
int GetShowRewardAdCount(RewardedPlacement placement, bool isEvent);
void SetBuyIAPList(EProductName productName);
int GetBuyIAPList(EProductName productName);

void AddSellFoodCount(ItemType type, int amount = 1);
// On every stage.
int GetSellFoodAllCount();
void AddSellPackageCount(int amount = 1);

// How many of a stage's staff room are hired.
int GetStaffCount(int stageId);

}  // namespace AnalyticsForStageData
