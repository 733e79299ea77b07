#include "features/progression/event_stage_quest_manager.h"

#include "engine/core/log.h"

void EventStageQuestManager::Init(int, const Ref<GameObject>&) { NotBuiltYet("EventStageQuestManager::Init"); }
void EventStageQuestManager::Release() { NotBuiltYet("EventStageQuestManager::Release"); }
void EventStageQuestManager::EmptyData(int) { NotBuiltYet("EventStageQuestManager::EmptyData"); }
