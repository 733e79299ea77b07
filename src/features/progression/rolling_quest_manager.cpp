/*
 * Runs a ring of quests, one of them current at a time, and keeps its index, count and end date in
 * the preferences. `Init` builds the views and quest instances and restores the stored progress;
 * `Play` starts the current quest. From then on the instances drive the flow through two
 * callbacks: a changed count is saved and shown, and a claim pays out if the target is reached,
 * then moves on to the next quest either way. All of it works on one per-run `State`, where the
 * front of `sortInstList` is the current quest.
 */
#include "features/progression/rolling_quest_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "features/events/sales_challenge_manager.h"
#include "features/progression/quests/rolling_quest_helper.h"
#include "features/progression/quests/rolling_quest_inst.h"
#include "features/progression/quests/rolling_quest_views.h"
#include "framework/assets/object_util.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_sender.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/ui_occlusion.h"

namespace RollingQuestManager {
namespace {

// `instList` owns the quests in the order of their rows, and `listIndex` points into it.
// `sortInstList` holds bare pointers to the same objects, so it can be rotated freely, but it must
// be rebuilt if `instList` ever drops a quest.
struct State : Object {
    bool isInit = false, isPlaying = false;
    Ref<RollingQuestView> view;
    Ref<RollingQuestButtonView> buttonView;
    int listIndex = 0, count = 0;
    DateTime endDate;
    std::vector<std::unique_ptr<RollingQuestInst>> instList;
    // The same, the current quest first.
    std::vector<RollingQuestInst*> sortInstList;
};

State& Quests() { return PerRun<State>(); }

// A failed load is logged and gives an empty Ref, so every use of the views has to test them
// first. A created view outlives scene changes and stays inactive for now.
template <class View>
Ref<View> CreateView(const char* path, std::string_view operation) {
    const Ref<View> view = ObjectUtil::LoadAndInstantiate<View>(Template(path));
    if (!view) {
        DebugLogger::LogError(Format("[RollingQuestManager.{0}] 생성에 실패했습니다.", operation));
        return {};
    }
    DontDestroyOnLoad(view->gameObject);
    view->gameObject->SetActive(false);
    return view;
}

void SaveQuestId() { Preferences::SetInt(CURRENT_QUEST_LIST_INDEX, Quests().listIndex); }
void SaveQuestCount() { Preferences::SetInt(CURRENT_QUEST_COUNT, Quests().count); }
void SaveQuestEndDate() {
    Preferences::SetString(CURRENT_QUEST_END_DATE, Quests().endDate.ToString(DateTime::STORED_STYLE));
}

RollingQuestInst* CurrentInst() { return Quests().sortInstList.empty() ? nullptr : Quests().sortInstList.front(); }

// An index outside the list, as with no quests at all, falls back to `QUEST_TEMP_DURATION`.
DateTime EndDateOf(int index) {
    const auto& insts = Quests().instList;
    const int seconds = index >= 0 && index < std::ssize(insts) ? insts[index]->Time() : QUEST_TEMP_DURATION;
    const DateTime now = DateTime::Now();
    const DateTime end = now.AddSeconds(seconds);
    // A positive duration has to end later than now; a sum that does not has left the range of
    // dates.
    if (end <= now && seconds > 0) {
        DebugLogger::LogError(
            Format("계산된 날짜 시간이 범위를 벗어남: {0}. Exception: {1}.", end.ToString(), "out of range"));
        return now.AddSeconds(QUEST_TEMP_DURATION);
    }
    return end;
}

void InitOrderInstances() {
    State& state = Quests();
    state.sortInstList.clear();
    const int count = static_cast<int>(state.instList.size());
    for (int i = 0; i < count; ++i) {
        // With `listIndex` 2 and 5 quests the order becomes 2, 3, 4, 0, 1. An empty list makes no
        // pass, so the modulo never meets a count of 0.
        const int index = (state.listIndex + i) % count;
        RollingQuestInst& inst = *state.instList[index];
        state.sortInstList.push_back(&inst);
        index == state.listIndex % count ? inst.Set(state.count, 0) : inst.UnSet(0);
    }
}

// Puts back the current quest, its count and its end date.
void Restore() {
    State& state = Quests();
    state.listIndex = Preferences::GetInt(CURRENT_QUEST_LIST_INDEX);
    state.count = Preferences::GetInt(CURRENT_QUEST_COUNT);
    // A list that has grown shorter starts again from its top.
    if (!state.instList.empty()) state.listIndex = state.listIndex % static_cast<int>(state.instList.size());
    const std::optional<DateTime> stored = DateTime::Parse(Preferences::GetString(CURRENT_QUEST_END_DATE));
    state.endDate = stored ? *stored : EndDateOf(state.listIndex);
    // Only a newly computed date is written. A stored one is kept even if it has already passed,
    // so restarting does not prolong the quest.
    if (!stored) SaveQuestEndDate();
    InitOrderInstances();
}

bool IsViewOpen() { return Quests().view && Quests().view->IsOpen(); }

void OnChangeCurrentCount(RollingQuestInst& inst) {
    State& state = Quests();
    if (&inst != CurrentInst()) return;
    // `std::exchange` hands back the old count, so the preferences are written only when the
    // number has really changed.
    if (std::exchange(state.count, inst.CurrentCount()) != inst.CurrentCount()) SaveQuestCount();
    if (state.view) {
        state.view->RefreshCount(inst);
        if (state.buttonView) state.buttonView->RefreshCount(inst, IsViewOpen());
    }
    // The dot stays on until the view is closed, where `OnClose` clears it.
    if (inst.CurrentCount() >= inst.TargetCount() && state.buttonView) state.buttonView->RefreshRedDot(true);
}

void GetReward(RollingQuestInst& inst) {
    // The rewarded mark makes a second call for the same quest pay nothing.
    if (!Singletons::gameManager() || inst.IsRewarded()) return;
    WalletSet& wallets = Game().Wallets();
    switch (inst.RewardType()) {
        case ERewardType::Token: wallets.AddToken(inst.RewardValue()); break;
        case ERewardType::Jewel: wallets.AddJewel(inst.RewardValue()); break;
        case ERewardType::Money: wallets.AddMainMoneyWithSave(inst.RewardValue()); break;
        default: break;
    }
    inst.SetRewarded(true);
    if (Quests().view) Quests().view->PlayRewardEffect();
}

void NextQuest() {
    State& state = Quests();
    RollingQuestInst* current = CurrentInst();
    if (!current) return;
    current->StopQuest();
    // Both quests get the length of the view's move animation as their delay, or 0 when there is
    // no view to animate.
    const float delay = state.view ? RollingQuestView::MOVE_ANIMATION_TIME : 0;
    // After the last of 5 quests, (4 + 1) % 5 leads back to 0. The list cannot be empty here,
    // since a current quest was found.
    state.listIndex = (state.listIndex + 1) % static_cast<int>(state.instList.size());
    SaveQuestId();
    state.count = 0;
    SaveQuestCount();
    state.endDate = EndDateOf(state.listIndex);
    SaveQuestEndDate();
    // `UnSet` has to precede `Set`: with a single quest in the ring, both calls reach the same
    // instance.
    current->UnSet(delay);
    // Quests A, B, C become B, C, A, the order `InitOrderInstances` would build from the new
    // index. From here on `CurrentInst` returns the next quest.
    std::rotate(state.sortInstList.begin(), state.sortInstList.begin() + 1, state.sortInstList.end());
    CurrentInst()->Set(0, delay);
    CurrentInst()->StartQuest();
    if (state.view) {
        state.view->Refresh(true);
        if (state.buttonView) state.buttonView->Refresh(false, IsViewOpen());
    }
}

void OnTryGetReward(RollingQuestInst& inst) {
    if (&inst != CurrentInst()) return;
    const bool isDone = inst.CurrentCount() >= inst.TargetCount();
    AnalyticsSender::DesignEvent().SendEvent({"rollingQuest", EnumName(inst.QuestType()), isDone ? "success" : "fail"});
    if (isDone) {
        GetReward(inst);
        // The challenge counts it only while it has its ranking.
        SalesChallengeManager::AddScore(ESalesChallengeScoreGetType::RollingQuest, 1,
                                        inst.View() ? inst.View()->TF_Reward : Ref<Transform>());
    }
    NextQuest();
}

void OnOpen() {
    if (Quests().view) Quests().view->Open();
}

void OnClose() {
    if (Quests().view) Quests().view->Close();
    if (Quests().buttonView) Quests().buttonView->RefreshRedDot(false);
}

// Appends to `instList` without clearing it, so it must run only once; `isInit` in `Init` sees to
// that.
void OnLoadData(const std::vector<const Statics::RollingQuestData*>& rows) {
    State& state = Quests();
    const Ref<Transform> parent = state.view ? state.view->_instListParents : Ref<Transform>();
    for (const Statics::RollingQuestData* row : rows) {
        auto& inst = state.instList.emplace_back(std::make_unique<RollingQuestInst>());
        inst->Init(*row, parent);
        inst->onChangeCount = {state, OnChangeCurrentCount};
        inst->onTryGet = {state, OnTryGetReward};
    }
    // Needs the full list, because it wraps the stored index by the list's size, and must come
    // before the views are set, because they take the order it builds.
    Restore();
    if (!state.view) return;
    state.view->Set(state.sortInstList);
    state.view->Refresh(true);
    if (!state.buttonView) return;
    state.buttonView->Set(state.sortInstList);
    state.buttonView->Refresh(true, IsViewOpen());
}

}  // namespace

void Init() {
    State& state = Quests();
    if (state.isInit) return;
    // A placeholder until `Restore`, reached through `OnLoadData` below, sets the real date.
    state.endDate = DateTime::Now().AddSeconds(QUEST_TEMP_DURATION);
    if ((state.view = CreateView<RollingQuestView>(RollingQuestView::PATH, "CreateView"))) {
        Hud().occlusionChecker->RegisterCanvas(state.view->canvas);
        state.view->Init();
        state.view->CloseEvent = {state, OnClose};
    }
    if ((state.buttonView = CreateView<RollingQuestButtonView>(RollingQuestButtonView::PATH, "CreateButtonView"))) {
        state.buttonView->Init();
        state.buttonView->OpenEvent = {state, OnOpen};
    }
    // Comes after the views, since the quest instances are given the main view's list as their
    // parent.
    OnLoadData(RollingQuestHelper::GetQuestOrderList());
    state.isInit = true;
    state.isPlaying = false;
}

void Play() {
    if (Quests().isPlaying) return;
    // Has to come before `isPlaying` is set, because a first `Init` resets that flag to false.
    Init();
    if (RollingQuestInst* current = CurrentInst()) current->StartQuest();
    if (Quests().buttonView) Quests().buttonView->Open();
    Quests().isPlaying = true;
}

void Stop() {
    if (Quests().buttonView) Quests().buttonView->Close();
}

bool IsPlaying() { return Quests().isPlaying; }

// Turns negative once the end date has passed.
TimeSpan GetTimeSpan() { return Quests().isInit ? Quests().endDate - DateTime::Now() : TimeSpan::Zero(); }

// Also true before `Init`, when the span is zero.
bool IsEndCurrentInst() { return GetTimeSpan() <= TimeSpan::Zero(); }

}  // namespace RollingQuestManager
