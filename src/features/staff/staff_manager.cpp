#include "features/staff/staff_manager.h"

#include "engine/core/log.h"

void StaffManager::Init() { NotBuiltYet("StaffManager::Init"); }
void StaffManager::StaffUpdate(bool) { NotBuiltYet("StaffManager::StaffUpdate"); }
bool StaffManager::IsDrawDirecting() {
    NotBuiltYet("StaffManager::IsDrawDirecting");
    return {};
}
