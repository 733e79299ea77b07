#include "features/staff/staff_manager.h"

#include "engine/core/log.h"

bool StaffManager::IsDrawDirecting() {
    NotBuiltYet("StaffManager::IsDrawDirecting");
    return false;
}
