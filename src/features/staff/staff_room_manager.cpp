#include "features/staff/staff_room_manager.h"

#include "engine/core/log.h"

void StaffRoomManager::Init() { NotBuiltYet("StaffRoomManager::Init"); }
void StaffRoomManager::StaffUpdate(bool) { NotBuiltYet("StaffRoomManager::StaffUpdate"); }
bool StaffRoomManager::IsStageExistStaff(int) {
    NotBuiltYet("StaffRoomManager::IsStageExistStaff");
    return {};
}
