#pragma once

#include "engine/core/math.h"
#include "statics/vocabulary/star_level_types.h"

// Keeps each stage's star experience and level.
namespace StarLevelManager {

void Init();
// At a stage's start.
void Set(bool isStageChange);
void SetAfterRestore();

// Without a refresh of the star bar. `isBasic` is false for what a rewarded ad paid for.
void AddExp(EStarLevelFacilityType type, bool isBasic = true, bool levelup = true);
// With stars that fly from there to the bar.
void AcquireExp(EStarLevelFacilityType type, Vec3 position, bool isBasic);
void SetExp(int stageId, int setExp, bool isRefreshUI, bool isAnimationDelayTime);
// While it is on, SetExp moves levels without their rewards.
void SetIsSilentRecalculation(bool silent);

// Of level-up views.
bool IsOpenView();
int GetReservedViewCount();

}  // namespace StarLevelManager
