#pragma once

#include "engine/core/math.h"
#include "statics/vocabulary/star_level_types.h"

// Keeps each stage's star experience and level.
namespace StarLevelManager {

void Init();
// At a stage's start: shows the bar, and puts in place what the levels reached have unlocked.
void Set(bool isStageChange);
// Once the purchases are restored, the bar opens the reward track.
void SetAfterRestore();

// Without a refresh of the star bar. `isBasic` is false for a premium type.
void AddExp(EStarLevelFacilityType type, bool isBasic = true, bool levelup = true);
// A level that is gained without a refresh gets its view at the next one.
void AddExp(int stageId, int addExp, bool levelUp, bool isRefreshUI, Vec3 position);
// With stars that fly from there to the bar.
void AcquireExp(EStarLevelFacilityType type, Vec3 position, bool isBasic);
void AcquireExp(int addExp, Vec3 position);
// Never lowers the level. A level gained pays its currencies, but has no view.
void SetExp(int stageId, int setExp, bool isRefreshUI, bool isAnimationDelayTime);
// While it is on, SetExp moves levels without their rewards.
void SetIsSilentRecalculation(bool silent);

// The player asks to see whom a level drew, by a press of his own: a level's draw whose show came by itself and stood
// aside as he walked on shows now, as his own screen, and true; otherwise false, and nothing changes.
bool AskForADrawAside();
// What was just asked for came with his step onto the office's mat, which he may have stopped on between two drags: the
// show answers that step as a mat's screen does, and a drag or a key begun on it walks him on and puts it aside again.
void AskedOnHisStep();
bool IsADrawAside();

// Of level-up views.
bool IsOpenView();
int GetReservedViewCount();
// The money that levels have paid into that wallet, which the counters leave out until their views are claimed.
int UnclaimedMoney(int moneyIndex);

}  // namespace StarLevelManager
