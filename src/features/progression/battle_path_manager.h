#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"

// The lanes of the track: the free one, and the two that are bought for a stage.
NAMED_ENUM(EBattlePathType, Free, Manager, Ceo);
// Of one reward of one lane.
NAMED_ENUM(EBattlePathGetState, canReceive, Received, notAchieve, Limit, Lock, LimitLock);

// The track of rewards for star levels, one for each main stage.
namespace BattlePathManager {

inline constexpr int AVAILABLE_STAGE_MAX_NUMBER = 9;

bool IsAvailable(int stageId);
// The current stage's.
bool IsAvailable();
constexpr int AvailableStageMaxNumber() { return AVAILABLE_STAGE_MAX_NUMBER; }

// At a stage's start. `closeAction` runs whenever its main screen closes; only the first one counts.
void Set(int stageId, Callback<> closeAction);
// A stage without a track says so in a toast.
void Open(int stageId);
// The current stage's.
void Open();
// The main screen has shown in this run.
bool IsOpen();
// Whether a reward of the current stage can be collected, as the track last showed it.
bool GetReceiveItem();
int GetMainViewSortingOrder();

}  // namespace BattlePathManager
