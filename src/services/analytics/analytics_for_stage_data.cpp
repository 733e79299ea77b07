/*
 * Keeps the totals behind the stage summary. Init loads play time into a per-run clock,
 * AddFrameTime adds to it and StorePlayTime writes it back; before Init the clock is disabled and
 * counts nothing. Ad and purchase counts go straight to the preferences, while sales are added to
 * the current stage's record.
 */
#include "services/analytics/analytics_for_stage_data.h"

#include "engine/io/preferences.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "services/analytics/records/count_up.h"

namespace AnalyticsForStageData {

namespace {

constexpr char PLAY_TIME_KEY[] = "playTime";
constexpr char ENABLE_USER_KEY[] = "FirstUser_Using_AnalyticsForStageData";
constexpr char INTERSTITIAL_KEY[] = "interstitialCount";

struct PlayClock {
    bool isEnableUser = false;
    // A double, because a float would lose short frames in a long total: from 524288 seconds on,
    // its steps are 0.0625, and adding 0.016 changes nothing.
    double playTime = 0;
};

// The prefix gives a placement separate counters for event stages and main stages. Changing the
// format would leave the stored counts behind under the old keys.
std::string RewardAdKey(RewardedPlacement placement, bool isEvent) {
    return Format("{0}{1}_Count", isEvent ? "Event_" : "", placement);
}

std::string ProductKey(EProductName productName) { return Format("{0}_IAP", productName); }

}  // namespace

void Init() {
    const std::vector<InstanceSaveData>& records = Game().Saves().instanceData;
    // An empty list does not count as a new player; there must be a first record without progress.
    const bool isNewPlayer = !records.empty() && records.front().stageProgress == 0;
    // Once set, the mark stays, so the player is still counted after making progress. A player who
    // already has progress never gets it.
    if (isNewPlayer && !Preferences::HasKey(ENABLE_USER_KEY)) Preferences::SetBool(ENABLE_USER_KEY, true);
    PerRun<PlayClock>() = {Preferences::GetBool(ENABLE_USER_KEY), Preferences::GetFloat(PLAY_TIME_KEY)};
}

void AddFrameTime() {
    if (IsEnableUser()) PerRun<PlayClock>().playTime += Time::SmoothDelta();
}

float PlayTime() { return static_cast<float>(PerRun<PlayClock>().playTime); }

bool IsEnableUser() { return PerRun<PlayClock>().isEnableUser; }

void StorePlayTime() {
    if (IsEnableUser()) Preferences::SetFloat(PLAY_TIME_KEY, PlayTime());
}

void SetInterstitialAdCount() {
    const int stageId = Game().StageId();
    if (stageId == 0 || stageId == StageManager::EVENT_STAGE_START_ID) CountUp(INTERSTITIAL_KEY);
}

int GetInterstitialCount() { return Preferences::GetInt(INTERSTITIAL_KEY); }

void SetShowRewardAdCount(RewardedPlacement placement) { CountUp(RewardAdKey(placement, Game().IsEventStage())); }

int GetShowRewardAdCount(RewardedPlacement placement, bool isEvent) {
    // The caller picks the counter here, whereas SetShowRewardAdCount goes by the stage being
    // played.
    return Preferences::GetInt(RewardAdKey(placement, isEvent));
}

void SetBuyIAPList(EProductName productName) { CountUp(ProductKey(productName)); }

int GetBuyIAPList(EProductName productName) { return Preferences::GetInt(ProductKey(productName)); }

void AddSellFoodCount(ItemType type, int amount) {
    int& sold = Game().CurInstanceData().sellFoodCount[type];
    // Stays at the limit of int instead of overflowing.
    sold = SaturatingAdd(sold, amount);
}

int GetSellFoodAllCount() {
    const SaveKeeper& saves = Game().Saves();
    int total = 0;
    for (const auto* records : {&saves.instanceData, &saves.eventInstanceData}) {
        for (const InstanceSaveData& record : *records) {
            for (const auto& [type, sold] : record.sellFoodCount) total = SaturatingAdd(total, sold);
        }
    }
    return total;
}

void AddSellPackageCount(int amount) {
    int& sold = Game().CurInstanceData().sellPackageCount;
    sold = SaturatingAdd(sold, amount);
}

int GetStaffCount(int stageId) {
    const std::vector<int>* hired = StaffRoomManager::StaffUnlock().Find(stageId);
    // Only entries equal to 1 count as hired, so {1, 0, 1} gives 2. A stage without a list gives
    // 0.
    return hired ? static_cast<int>(std::ranges::count(*hired, 1)) : 0;
}

}  // namespace AnalyticsForStageData
