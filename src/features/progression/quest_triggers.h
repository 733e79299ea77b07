// Where the world reports what the quests count.
#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "statics/vocabulary/quest_types.h"

// One event for each kind of thing counted, made at the first listener of that kind. Raising never fails towards the
// caller: the event logs and survives a listener's throw, and listeners may come and go during a raise.
template <class Type>
class QuestEventTrigger {
public:
    using Listener = Callback<Type, int>;
    using Id = typename Event<Type, int>::Id;

    static Id RegisterListener(Type type, Listener listener) { return Events()[type].Add(std::move(listener)); }
    static void UnregisterListener(Type type, Id id) {
        if (const auto found = Events().find(type); found != Events().end()) found->second.RemoveById(id);
    }
    static void EventOccurred(Type type, int count) {
        if (const auto found = Events().find(type); found != Events().end()) found->second.Raise(type, count);
    }

private:
    struct Registry : std::map<Type, Event<Type, int>> {};
    static Registry& Events() { return PerRun<Registry>(); }
};

using RollingQuestEventTrigger = QuestEventTrigger<ERollingQuestType>;
using EventStageQuestEventTrigger = QuestEventTrigger<EQuestConditionType>;
