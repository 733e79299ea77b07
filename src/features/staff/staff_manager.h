#pragma once

#include "statics/vocabulary/staff_types.h"

NAMED_ENUM(EDrawPlaceType, Store, LevelUp, IAP);

// The collection of drawn staff.
namespace StaffManager {

void Init();
void StaffUpdate(bool isStageChange);
bool IsDrawDirecting();
// A free draw without its cinematic, and the cinematic of the last draw.
void DrawNoPaidNoDirection(EDrawPackType packType);
void ShowDraw(EDrawPlaceType placeType, bool isReDraw);
// Whether the stage has had the draws of the star levels that it had already reached.
bool GetTakeLevelUpReward(int stageId);
void SetTakeLevelUpReward(int stageId);

}  // namespace StaffManager
