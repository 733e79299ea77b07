#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "statics/progression/star_level_tables.h"

// Reads the star tables, and announces experience to the star level. Levels count from 0.
namespace StarLevelHelper {

// With stars that fly from there to the bar. `isBasic` is false for a premium type.
void AcquireExp(EStarLevelFacilityType type, Vec3 position, bool isBasic);
// A value of 0 makes the star bar show, and level up for, what was added quietly before.
void AcquireExp(int value, Vec3 position);
void Register(Callback<EStarLevelFacilityType, Vec3, bool> listener);
void RegisterValue(Callback<int, Vec3> listener);
// From both events.
void UnRegister(Owner listener);

constexpr int GetStarLevelId(int stageId, int starLevel) {
    return starLevel + (stageId + 1) * Statics::StarLevelData::IDS_PER_STAGE;
}
constexpr int GetStageId(int starLevelId) { return starLevelId / Statics::StarLevelData::IDS_PER_STAGE - 1; }

// 0 for a kind without a row.
int GetExp(EStarLevelFacilityType type, bool isBasic);
// The stage's total experience that completes the level; 0 without a row.
int GetNeedExp(int stageId, int level);
// The sum and the number of all the stage's rows.
int GetMaxExp(int stageId);
int GetMaxStarLevel(int stageId);
// The highest level that the stage's rows reach, 0 without rows. A stored level above it is damage.
int GetTopStarLevel(int stageId);
// How many levels the stage has before its experience starts low again.
int GetMaxStarLevelInGroup(int stageId);
// The level, counted from 1, that opens the next stage.
int GetNewStageLevel(int stageId);
std::array<Statics::StarLevelInfo::CurrencyReward, 2> GetCurrencyReward(int stageId, int level);
// No stage has opened a prestige level yet.
constexpr int GetAvailablePrestigeLevel(int /*stageId*/) { return 0; }

// Whether the reward opens a district, or a special one.
constexpr bool IsLockArea(EStarLevelRewardType type) {
    return type >= EStarLevelRewardType::Region0UnLock && type <= EStarLevelRewardType::Region8UnLock;
}
constexpr bool IsLockSpecialArea(EStarLevelRewardType type) {
    return type == EStarLevelRewardType::Zone1Unlock || type == EStarLevelRewardType::Zone2Unlock;
}

}  // namespace StarLevelHelper
