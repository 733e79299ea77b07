#pragma once

// The collection of drawn staff.
namespace StaffManager {

// While a draw's show plays.
bool IsDrawDirecting();

}  // namespace StaffManager
