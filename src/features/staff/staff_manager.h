#pragma once

// The collection of drawn staff.
namespace StaffManager {

void Init();
void StaffUpdate(bool isStageChange);
bool IsDrawDirecting();

}  // namespace StaffManager
