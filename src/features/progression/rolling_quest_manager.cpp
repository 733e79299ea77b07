#include "features/progression/rolling_quest_manager.h"

#include "engine/core/log.h"

void RollingQuestManager::Play() { NotBuiltYet("RollingQuestManager::Play"); }
