// Where the world reports what the quests count.
#pragma once

#include "engine/core/log.h"
#include "statics/vocabulary/quest_types.h"

namespace RollingQuestEventTrigger {

inline void EventOccurred(ERollingQuestType, int /*count*/) { NotBuiltYet("RollingQuestEventTrigger::EventOccurred"); }

}  // namespace RollingQuestEventTrigger

namespace EventStageQuestEventTrigger {

inline void EventOccurred(EQuestConditionType, int /*count*/) {
    NotBuiltYet("EventStageQuestEventTrigger::EventOccurred");
}

}  // namespace EventStageQuestEventTrigger
