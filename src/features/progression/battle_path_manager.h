#pragma once

#include "engine/core/event.h"

// The track of rewards for star levels.
namespace BattlePathManager {

// At a stage's start. `closeAction` runs whenever its main screen closes.
void Set(int stageId, Callback<> closeAction);
// The current stage's.
void Open();
// Whether the current stage has one.
bool IsAvailable();
// Whether a reward of the current stage can be collected.
bool GetReceiveItem();

}  // namespace BattlePathManager
