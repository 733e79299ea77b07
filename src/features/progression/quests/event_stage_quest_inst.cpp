/*
 * Counts game events towards one quest's target and carries that progress to and from JSON. Init
 * binds the quest to its table row, and StartQuest registers OnEventOccurred for the row's
 * condition. Each event raises the count, CheckComplete caps it and drops the listener at the
 * target, and the owner then hears of the rise. TryParse reads the row, so Init has to come first.
 */
#include "features/progression/quests/event_stage_quest_inst.h"

#include "engine/io/json.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"

namespace {

// Files of an older version counted progress quests in percent.
constexpr int PERCENT_TARGET = 100;

std::string Text(bool value) { return value ? "True" : "False"; }

}  // namespace

void EventStageQuestInst::Init(const Row& row, Callback<EventStageQuestInst&> onChangeCount) {
    _row = &row;
    _onChangeCount = std::move(onChangeCount);
    QuestId = row.id;
    CurrentCount = 0;
    TargetCount = row.target_value;
    IsRewarded = false;
    IsInited = true;
}

EQuestState EventStageQuestInst::StateEnum() const {
    if (!IsInited) return EQuestState::Unknown;
    if (IsRewarded) return EQuestState::Rewarded;
    // Equality is enough because counting and parsing both cap the count at the target.
    if (CurrentCount == TargetCount) return EQuestState::Complete;
    return IsRegistered() ? EQuestState::Running : EQuestState::Waiting;
}

void EventStageQuestInst::StartQuest() {
    // A second registration would count each event twice, and without a row there is no condition
    // to listen for.
    if (IsRegistered() || !_row) return;
    _listenerId = EventStageQuestEventTrigger::RegisterListener(QuestConditionTypeEnum(),
                                                                {this, &EventStageQuestInst::OnEventOccurred});
}

void EventStageQuestInst::StopQuest() {
    if (!IsRegistered()) return;
    // The id is zeroed as it is handed over, so IsRegistered turns false and a repeated stop does
    // nothing.
    EventStageQuestEventTrigger::UnregisterListener(QuestConditionTypeEnum(), std::exchange(_listenerId, 0));
}

void EventStageQuestInst::CheckComplete() {
    if (CurrentCount < TargetCount) return;
    CurrentCount = TargetCount;
    StopQuest();
}

void EventStageQuestInst::OnEventOccurred(EQuestConditionType condition, int count) {
    if (condition != QuestConditionTypeEnum()) return;
    const int before = CurrentCount;
    CurrentCount = SaturatingAdd(CurrentCount, count);
    CheckComplete();
    // At 9 of 10, an event of 3 ends at 10 and is reported once, with the state already Complete.
    // An event that leaves the count unchanged is not reported.
    if (CurrentCount > before) _onChangeCount(*this);
}

bool EventStageQuestInst::TryParse(const Json& json) {
    // A foreign or missing id is refused before any field changes.
    if (!json.is_object() || JsonAs<int>(JsonMember(json, JNN_QUEST_ID)) != QuestId) return false;
    CurrentCount = JsonAs<int>(JsonMember(json, JNN_CURRENT_COUNT)).value_or(0);
    IsRewarded = JsonAs<bool>(JsonMember(json, JNN_IS_REWARDED)).value_or(false);
    // The target comes from the table; the saved one serves just to recognise the percent format.
    TargetCount = _row->target_value;
    const bool isPercent = JsonAs<int>(JsonMember(json, JNN_TARGET_COUNT)) == PERCENT_TARGET;
    if (isPercent && QuestConditionTypeEnum() == EQuestConditionType::QCN_E_PROGRESS) {
        const auto& events = Game().Saves().eventInstanceData;
        CurrentCount = IsRewarded ? TargetCount : events.empty() ? 0 : events.front().stageStarLevel;
    }
    if (TargetCount <= 0) {
        DebugLogger::Log("[EventStageQuestInst.TryParse] 목표 값이 0 이하입니다.");
        return false;
    }
    // If the table's target fell from 8 to 5, a saved 8 becomes 5 and the quest reads as complete.
    CurrentCount = std::min(CurrentCount, TargetCount);
    return true;
}

Json EventStageQuestInst::ToJsonClass() const {
    if (!IsInited) {
        DebugLogger::LogError("[GuideQuestInst.ToJsonClass] 초기화 되지 않은 인스턴스 입니다.");
        return nullptr;
    }
    return {{JNN_QUEST_ID, std::to_string(QuestId)},
            {JNN_CURRENT_COUNT, std::to_string(CurrentCount)},
            {JNN_TARGET_COUNT, std::to_string(TargetCount)},
            {JNN_IS_REWARDED, Text(IsRewarded)}};
}
