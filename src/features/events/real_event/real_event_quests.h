#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/io/json_fwd.h"
#include "statics/progression/quest_tables.h"
#include "statics/vocabulary/quest_types.h"

class RealEventMainView;

// Hands the game's events to the real-prize quests that listen for their kind. A listener may come or go during a
// hand-out; its failures are dropped.
namespace RealEventQuestTrigger {

using Listener = Callback<ERealEventQuestConditionType, int>;

void RegisterListener(ERealEventQuestConditionType condition, Listener listener);
// Every listener of that owner.
void UnregisterListener(ERealEventQuestConditionType condition, Owner owner);
// Lost while the network is away.
void EventOccurred(ERealEventQuestConditionType condition, int count = 1);

}  // namespace RealEventQuestTrigger

// One quest of one season: a count that rises with its events up to the remote target "RB_TC".
class RealEventQuestInst : public Object {
public:
    using OnChange = std::function<void(RealEventQuestInst&)>;
    using OnTryGetReward = std::function<bool(RealEventQuestInst&)>;

    void Init(const Statics::RealEventQuest& row, OnChange onChangeCount, OnTryGetReward onTryGetReward);
    bool TryParse(const Json& record);
    Json ToJsonClass() const;
    void StartQuest();
    void StopQuest();
    void Release() { StopQuest(); }
    void PaidReward() { IsRewarded = true; }

    EQuestState StateEnum() const;
    ERewardType RewardTypeEnum() const { return _staticsData->RewardTypeEnum(); }

    int QuestId = 0, CurrentCount = 0, TargetCount = 0;
    bool IsRewarded = false, IsInited = false;

private:
    void OnEvent(ERealEventQuestConditionType condition, int count);
    void CheckComplete();

    const Statics::RealEventQuest* _staticsData = nullptr;
    OnChange _onChangeCount;
    OnTryGetReward _onTryGetReward;
    bool _registeredEventTrigger = false;
};

// The current season's quests, their file and their progress on the main screen.
namespace RealEventQuestManager {

void Init(const Ref<RealEventMainView>& view);
void Next();
void Release();
bool CheckQuestAllComplete(int seasonId);
void StartQuest();
void EmptyData(int seasonId);
void SaveToCache(bool forced = false);
bool IsInited();
const std::vector<std::shared_ptr<RealEventQuestInst>>& CurrentQuests();

}  // namespace RealEventQuestManager
