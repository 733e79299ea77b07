#include "services/analytics/analytics_for_stage_data.h"

#include "engine/core/log.h"

void AnalyticsForStageData::Init() { NotBuiltYet("AnalyticsForStageData::Init"); }
void AnalyticsForStageData::AddFrameTime() { NotBuiltYet("AnalyticsForStageData::AddFrameTime"); }
float AnalyticsForStageData::PlayTime() {
    NotBuiltYet("AnalyticsForStageData::PlayTime");
    return {};
}
bool AnalyticsForStageData::IsEnableUser() {
    NotBuiltYet("AnalyticsForStageData::IsEnableUser");
    return {};
}
void AnalyticsForStageData::SetInterstitialAdCount() { NotBuiltYet("AnalyticsForStageData::SetInterstitialAdCount"); }
void AnalyticsForStageData::SetShowRewardAdCount(RewardedPlacement) {
    NotBuiltYet("AnalyticsForStageData::SetShowRewardAdCount");
}
void AnalyticsForStageData::AddSellFoodCount(ItemType, int) { NotBuiltYet("AnalyticsForStageData::AddSellFoodCount"); }
void AnalyticsForStageData::AddSellPackageCount(int) { NotBuiltYet("AnalyticsForStageData::AddSellPackageCount"); }
