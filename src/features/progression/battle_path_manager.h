#pragma once

// The track of rewards for star levels.
namespace BattlePathManager {

// Whether the current stage has one.
bool IsAvailable();
// Whether a reward of the current stage can be collected.
bool GetReceiveItem();

}  // namespace BattlePathManager
