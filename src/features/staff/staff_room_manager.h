#pragma once

// Each stage's staff room.
namespace StaffRoomManager {

void Init();
void StaffUpdate(bool isStageChange);
bool IsStageExistStaff(int stageId);

}  // namespace StaffRoomManager
