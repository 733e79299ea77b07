#pragma once

#include "engine/scene/transform.h"

// The quests of the event stages.
namespace EventStageQuestManager {

void Init(int stageId, const Ref<GameObject>& popup);
void Release();
void EmptyData(int stageId);

}  // namespace EventStageQuestManager
