/*
 * Holds one rolling quest's count and state and pushes each change to its row on the panel.
 * Trigger events raise the count, then onChangeCount runs, then the row redraws. A press on the
 * row's claim button travels back through TryGetReward to onTryGet. Init must run before
 * StartQuest, which does nothing without a table row.
 */
#include "features/progression/quests/rolling_quest_inst.h"

#include "features/progression/quests/rolling_quest_views.h"
#include "framework/assets/object_util.h"
#include "framework/log/debug_logger.h"

void RollingQuestInst::Init(const Row& row, const Ref<Transform>& parent) {
    // The row doubles as the guard against a second Init, which would create another view.
    if (_row) return;
    _row = &row;
    _currentCount = 0;
    _isRewarded = false;
    _state = EQuestState::Waiting;
    _view = ObjectUtil::LoadAndInstantiate<RollingQuestInstView>(Template(VIEW_PATH), parent);
    // The quest still counts without a view; later view calls test for it.
    if (!_view) return DebugLogger::LogError("[RollingQuestInst.CreateView] View 생성에 실패했습니다.");
    _view->Init();
    _view->ClaimEvent = {this, [this] { TryGetReward(); }};
}

void RollingQuestInst::RefreshView(float delay) {
    if (_view) _view->Refresh(*this, delay);
}

void RollingQuestInst::Set(int count, float delay) {
    _currentCount = std::min(count, TargetCount());
    // The uncapped count decides the state: with a target of 10, a count of 12 is stored as 10 and
    // is Complete.
    _state = count >= TargetCount() ? EQuestState::Complete : EQuestState::Running;
    RefreshView(delay);
}

void RollingQuestInst::UnSet(float delay) {
    _state = EQuestState::Waiting;
    _isRewarded = false;
    RefreshView(delay);
}

void RollingQuestInst::StartQuest() {
    if (_listenerId != 0 || !_row) return;
    _listenerId = RollingQuestEventTrigger::RegisterListener(QuestType(), {this, &RollingQuestInst::OnEventOccurred});
}

void RollingQuestInst::StopQuest() {
    if (_listenerId == 0) return;
    RollingQuestEventTrigger::UnregisterListener(QuestType(), std::exchange(_listenerId, 0));
}

void RollingQuestInst::SetRewarded(bool isRewarded) {
    _isRewarded = isRewarded;
    _state = EQuestState::Rewarded;
    RefreshView(0);
}

void RollingQuestInst::PlayRewardEffect() {
    if (_view) _view->PlayEffect();
}

void RollingQuestInst::OnEventOccurred(ERollingQuestType type, int count) {
    if (type != QuestType()) return;
    // The event that fills the count leaves the listener registered; the next one takes the other
    // branch and unregisters it.
    if (_currentCount < TargetCount()) {
        _currentCount = std::min(SaturatingAdd(_currentCount, count), TargetCount());
        _state = _currentCount >= TargetCount() ? EQuestState::Complete : EQuestState::Running;
    } else {
        _currentCount = TargetCount();
        _state = EQuestState::Complete;
        StopQuest();
    }
    // The owner is told before the redraw, so a state it changes in its handler is what the row
    // shows.
    onChangeCount(*this);
    RefreshView(0);
}
