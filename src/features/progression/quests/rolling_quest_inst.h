#pragma once

#include "features/progression/quest_triggers.h"
#include "statics/progression/quest_tables.h"

class RollingQuestInstView;

// One quest of the rolling list: what it counts, its count and state, and its row on the panel.
class RollingQuestInst : public Object {
public:
    using Row = Statics::RollingQuestData;
    static constexpr const char* VIEW_PATH = "UI/RollingQuest/RollingQuestInstView";

    // The count changed, or the claim was pressed.
    Callback<RollingQuestInst&> onChangeCount, onTryGet;

    void Init(const Row& row, const Ref<Transform>& parent);
    // The count, up to the target; the row refreshes after `delay` seconds.
    void Set(int count, float delay);
    void UnSet(float delay);
    void StartQuest();
    void StopQuest();
    void SetRewarded(bool isRewarded);
    void PlayRewardEffect();
    void TryGetReward() { onTryGet(*this); }

    int CurrentCount() const { return _currentCount; }
    int TargetCount() const { return _row ? _row->target_value : 0; }
    ERollingQuestType QuestType() const { return _row ? ERollingQuestType(_row->quest_type) : ERollingQuestType::None; }
    bool IsRewarded() const { return _isRewarded; }
    ERewardType RewardType() const { return _row ? ERewardType(_row->reward_type) : ERewardType(0); }
    int RewardValue() const { return _row ? _row->reward_value : 0; }
    int Time() const { return _row ? _row->time_value : 0; }
    EQuestState State() const { return _state; }
    const Ref<RollingQuestInstView>& View() const { return _view; }

private:
    void OnEventOccurred(ERollingQuestType type, int count);
    void RefreshView(float delay);

    const Row* _row = nullptr;
    int _currentCount = 0;
    bool _isRewarded = false;
    EQuestState _state = EQuestState::Waiting;
    RollingQuestEventTrigger::Id _listenerId = 0;
    Ref<RollingQuestInstView> _view;
};
