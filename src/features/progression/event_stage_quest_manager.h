#pragma once

#include <string_view>

#include "engine/scene/transform.h"

class EventStageQuestInst;

// The quests of the event stages, one stage at a time: counting, claiming and their file.
namespace EventStageQuestManager {

inline constexpr std::string_view CACHE_FILENAME = "qc_q_gqm_qd_";
inline constexpr float SAVE_SECONDS = 5;

// `popup` is the stage's entry popup, which shows a row for each quest.
void Init(int stageId, const Ref<GameObject>& popup);
// Stops counting, and writes what has not been written.
void Release();
// The stage starts a new run with fresh quests.
void EmptyData(int stageId);
// Pays the quest's reward once it has reached its target; false otherwise, or when it was paid already.
bool TryGetReward(EventStageQuestInst& inst);
// Writes the file when something is unwritten, or always when forced.
void SaveToCache(bool forced);
bool IsInited();
// Of the stage that is set up.
const std::vector<EventStageQuestInst*>& CurrentStageInsts();

}  // namespace EventStageQuestManager
