#pragma once

#include "framework/collections/ordered_map.h"

// Each stage's staff room.
namespace StaffRoomManager {

void Init();
void StaffUpdate(bool isStageChange);
bool IsStageExistStaff(int stageId);
// By stage id and position: 1 for a member who is hired.
OrderedMap<int, std::vector<int>>& StaffUnlock();
void StageStaffUnlock(int stageId, int position, bool enable, bool newStaff);
void SaveData();

}  // namespace StaffRoomManager
