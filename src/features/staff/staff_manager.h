#pragma once

#include <memory>
#include <string>

#include "statics/vocabulary/staff_types.h"

class StaffInst;

NAMED_ENUM(EDrawPlaceType, Store, LevelUp, IAP);

// The collection of drawn staff.
namespace StaffManager {

// Tints the picture of an empty place.
inline constexpr char STAFF_NONE_COLOR_HEX_CODE[] = "#6E999C";

void Init();
void StaffUpdate(bool isStageChange);
bool IsDrawDirecting();
// A free draw without its cinematic, and the cinematic of the last draw.
void DrawNoPaidNoDirection(EDrawPackType packType);
void ShowDraw(EDrawPlaceType placeType, bool isReDraw);
// The draws of a bought pack.
void DrawJuniorPack(int count);
void DrawSeniorPack(int count);
// Whether the stage has had the draws of the star levels that it had already reached.
bool GetTakeLevelUpReward(int stageId);
void SetTakeLevelUpReward(int stageId);
int GetTotalIncome(int stageId);
// Null while the stage has none.
std::shared_ptr<StaffInst> GetManagerStaffInst(int stageId);
int GetTotalDrawCount();
// "Normal:2,Magic:0,Epic:1,Legend:0,"
std::string GetUnlockStaffForAnalytics();
int EquipStaffCount(int stageId);

}  // namespace StaffManager
