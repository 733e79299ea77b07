#pragma once

#include "engine/core/event.h"
#include "engine/io/json_fwd.h"
#include "features/progression/quest_triggers.h"
#include "statics/progression/quest_tables.h"

// One quest of an event stage: what it counts, how far it has come, and whether its reward was taken.
class EventStageQuestInst : public Object {
public:
    using Row = Statics::QuestForEventStage;
    static constexpr const char* JNN_QUEST_ID = "i";
    static constexpr const char* JNN_CURRENT_COUNT = "c";
    static constexpr const char* JNN_TARGET_COUNT = "t";
    static constexpr const char* JNN_IS_REWARDED = "r";

    void Init(const Row& row, Callback<EventStageQuestInst&> onChangeCount);
    void StartQuest();
    void StopQuest();
    void Release() { StopQuest(); }
    void CheckComplete();
    // False when the entry is not this quest's, or its target makes no sense.
    bool TryParse(const Json& json);
    // Null for a quest that was never set up.
    Json ToJsonClass() const;
    void PaidReward() { IsRewarded = true; }
    void RemoveCurrentCount() { CurrentCount = 0; }

    EQuestConditionType QuestConditionTypeEnum() const { return _row->QuestConditionTypeEnum(); }
    int SortingOrder() const { return _row->order; }
    EQuestImageType QuestImageType() const { return _row->QuestImageTypeEnum(); }
    ERewardType RewardTypeEnum() const { return _row->RewardTypeEnum(); }
    float RewardValueMultiple() const { return _row->reward_value_multiple; }
    std::string QuestConditionNameKey() const { return _row->QuestNameKey(); }
    EQuestState StateEnum() const;
    bool IsRegistered() const { return _listenerId != 0; }

    bool IsInited = false;
    int QuestId = 0, CurrentCount = 0, TargetCount = 0;
    bool IsRewarded = false;

private:
    void OnEventOccurred(EQuestConditionType condition, int count);

    const Row* _row = nullptr;
    Callback<EventStageQuestInst&> _onChangeCount;
    EventStageQuestEventTrigger::Id _listenerId = 0;
};
