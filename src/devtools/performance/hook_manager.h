#pragma once

// The place for what a special build must do at start-up. The shipped game needs nothing.
namespace HookManager {

inline void Init() {}

}  // namespace HookManager
