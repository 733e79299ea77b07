#pragma once

#include "engine/core/math.h"
#include "statics/progression/star_level_tables.h"

// Reads the star tables, and announces experience to the star level.
namespace StarLevelHelper {

// A value of 0 makes the star bar show, and level up for, what was added quietly before.
void AcquireExp(int value, Vec3 position);

constexpr int GetStarLevelId(int stageId, int starLevel) {
    return starLevel + (stageId + 1) * Statics::StarLevelData::IDS_PER_STAGE;
}

// How many levels the stage has before its experience starts low again.
int GetMaxStarLevelInGroup(int stageId);
// 0 for a kind without a row. `isBasic` is false for what a rewarded ad paid for.
int GetExp(EStarLevelFacilityType type, bool isBasic);

}  // namespace StarLevelHelper
