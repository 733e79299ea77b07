/*
 * Raises a staff one level and ignores one already at the top.
 */
#include "features/staff/collection/upgrade_manager.h"

#include "features/staff/staff_inst.h"

void UpgradeManager::UpgradeStaff(StaffInst& staff) const {
    if (staff.Level() < staff.MaxLevel()) staff.LevelUp(1);
}
