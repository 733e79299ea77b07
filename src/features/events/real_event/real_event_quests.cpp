/*
 * Routes game events to the quests of the current season, counts them towards a remote target and
 * sets the ticket when a count is full. An event reaches a quest through the listener that
 * StartQuest registers, and changes flow back through the two callbacks given at Init, which
 * redraw the main screen and mark the progress for saving. The manager keeps one set of instances
 * per season for the run, with insts pointing at the current set, and a routine writes pending
 * changes every few seconds. The manager's Init has to come first: it fills rows and insts, which
 * the other steps build on.
 */
#include "features/events/real_event/real_event_quests.h"

#include <algorithm>

#include "app/app.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "features/events/real_event/real_event_manager.h"
#include "features/events/real_event/real_event_screens.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "save/files/file_io_util.h"
#include "services/analytics/analytics_sender.h"
#include "statics/remote_config/remote_config_helper.h"

namespace RealEventQuestTrigger {
namespace {

std::map<ERealEventQuestConditionType, Event<ERealEventQuestConditionType, int>>& Listeners() {
    return PerRun<std::map<ERealEventQuestConditionType, Event<ERealEventQuestConditionType, int>>>();
}

}  // namespace

// The first listener of a kind creates its event here. Removing and raising use find instead, so
// they add no empty entries.
void RegisterListener(ERealEventQuestConditionType condition, Listener listener) {
    Guarded("RealEventQuestTrigger", [&] { Listeners()[condition].Add(std::move(listener)); });
}

void UnregisterListener(ERealEventQuestConditionType condition, Owner owner) {
    Guarded("RealEventQuestTrigger", [&] {
        if (const auto found = Listeners().find(condition); found != Listeners().end()) found->second.Remove(owner);
    });
}

void EventOccurred(ERealEventQuestConditionType condition, int count) {
    if (!Platform::Current().device->IsNetworkReachable()) return;
    const auto found = Listeners().find(condition);
    if (found == Listeners().end()) return;
    // A quest that fills up during this call unregisters itself while Raise is still running. That
    // only touches the event, never erases the map entry, so found stays valid.
    Guarded("RealEventQuestTrigger", [&] { found->second.Raise(condition, count); });
}

}  // namespace RealEventQuestTrigger

namespace {

// These keys are the saved format. After renaming one, progress already on a device would no
// longer be found.
constexpr const char *JNN_ARRAY = "a", *JNN_ID = "i", *JNN_COUNT = "reqc", *JNN_REWARDED = "reqr";
constexpr int QUEST_TYPE = 1;
// Seconds between two passes of Co_TrySave, so roughly the most progress an abrupt end of the app
// can lose.
constexpr float SAVE_INTERVAL = 5;

// Read at each call, but a quest keeps its copy: a changed setting reaches it only through Init or
// TryParse.
int Target() { return RemoteConfigHelper::GetToInt("RB_TC"); }

}  // namespace

// Keeps a pointer to the row, which must therefore outlive the quest. The count starts at zero;
// saved progress is laid over it later by TryParse.
void RealEventQuestInst::Init(const Statics::RealEventQuest& row, OnChange onChangeCount,
                              OnTryGetReward onTryGetReward) {
    _staticsData = &row;
    _onChangeCount = std::move(onChangeCount);
    _onTryGetReward = std::move(onTryGetReward);
    QuestId = row.id;
    CurrentCount = 0;
    TargetCount = Target();
    IsRewarded = false;
    IsInited = true;
}

bool RealEventQuestInst::TryParse(const Json& record) {
    if (!record.is_object() || JsonGet<int>(record, JNN_ID) != QuestId) return false;
    CurrentCount = JsonGet<int>(record, JNN_COUNT);
    TargetCount = Target();
    IsRewarded = JsonGet<bool>(record, JNN_REWARDED);
    if (TargetCount < 1) TargetCount = Target();
    if (TargetCount < 1) return false;
    // The saved count meets today's target, not the one it was saved under. A saved 8 with a
    // target now at 5 becomes 5, which StateEnum's test for equality needs in order to report
    // Complete.
    CurrentCount = std::min(CurrentCount, TargetCount);
    return true;
}

// The target is left out, since TryParse takes it from the settings. Numbers and the flag are
// written as text.
Json RealEventQuestInst::ToJsonClass() const {
    if (!IsInited) {
        Log::Error("[RealEventQuestInst.ToJsonClass] The quest is not set up.");
        return nullptr;
    }
    return {{JNN_ID, std::to_string(QuestId)},
            {JNN_COUNT, std::to_string(CurrentCount)},
            {JNN_REWARDED, IsRewarded ? "True" : "False"}};
}

// A quest loaded with a full count registers too. Its next event goes through CheckComplete and so
// collects a reward that is still owed.
void RealEventQuestInst::StartQuest() {
    if (_registeredEventTrigger) return;
    RealEventQuestTrigger::RegisterListener(_staticsData->QuestConditionTypeEnum(),
                                            {this, [this](auto type, int n) { OnEvent(type, n); }});
    _registeredEventTrigger = true;
}

void RealEventQuestInst::StopQuest() {
    if (!_registeredEventTrigger) return;
    RealEventQuestTrigger::UnregisterListener(_staticsData->QuestConditionTypeEnum(), this);
    _registeredEventTrigger = false;
}

EQuestState RealEventQuestInst::StateEnum() const {
    if (!IsInited) return EQuestState::Unknown;
    // Tested before the count, because a rewarded quest has a full count as well and would
    // otherwise show as Complete.
    if (IsRewarded) return EQuestState::Rewarded;
    if (CurrentCount == TargetCount) return EQuestState::Complete;
    return _registeredEventTrigger ? EQuestState::Running : EQuestState::Waiting;
}

void RealEventQuestInst::OnEvent(ERealEventQuestConditionType condition, int count) {
    if (condition != _staticsData->QuestConditionTypeEnum()) return;
    const int before = CurrentCount;
    CurrentCount = SaturatingAdd(CurrentCount, count);
    // Runs before the comparison below, so the count is already capped: 4 plus 3 with a target of
    // 5 gives 7, then 5, and the change is reported once with the final value. A quest already at
    // 5 ends at 5 again and reports no change.
    CheckComplete();
    if (CurrentCount > before && _onChangeCount) _onChangeCount(*this);
}

void RealEventQuestInst::CheckComplete() {
    if (CurrentCount < TargetCount) return;
    CurrentCount = TargetCount;
    // Stops listening before the reward callback, so later events can't bring this quest here
    // again.
    StopQuest();
    if (_onTryGetReward) _onTryGetReward(*this);
}

namespace RealEventQuestManager {
namespace {

using Quests = std::vector<std::shared_ptr<RealEventQuestInst>>;

struct State {
    std::vector<const Statics::RealEventQuest*> rows;
    // Points into bySeason. A std::map doesn't move its values when others are added, so the
    // pointer survives a new season.
    Quests* insts = nullptr;
    std::map<int, Quests> bySeason;
    int currentSeasonId = -1;
    bool reservedSave = false, isInited = false;
    RoutineHandle coUpdate;
    Ref<RealEventMainView> view;
};

State& Quest() { return PerRun<State>(); }

std::string FileName(int seasonId) { return Format("qc_q_reqm_qd_n_{0}", seasonId); }

void OnChangeInstCount(RealEventQuestInst& quest) {
    if (Quest().view) Quest().view->Refresh(quest);
    Quest().reservedSave = true;
}

bool TryGetReward(RealEventQuestInst& quest) {
    if (quest.CurrentCount < quest.TargetCount || quest.IsRewarded) return false;
    if (quest.RewardTypeEnum() == ERewardType::RealTicket) {
        // The ticket is set to 1, not added to, so several completed quests still leave one. It is
        // saved at once, while the quest's own reward flag waits for the next pass of Co_TrySave.
        RealEventManager::SetRewardTicket(1);
        RealEventManager::ReportSeasonComplete();
        RealEventManager::SaveToCache();
    }
    quest.PaidReward();
    if (Quest().view) Quest().view->Refresh(quest);
    Quest().reservedSave = true;
    return true;
}

void CreateInstances(int season) {
    State& state = Quest();
    // A season already met in this run gets its old instances back, with their counts.
    if (const auto found = state.bySeason.find(season); found != state.bySeason.end()) {
        state.insts = &found->second;
        return;
    }
    Quests& quests = state.bySeason[season];
    for (const Statics::RealEventQuest* row : state.rows) {
        auto quest = std::make_shared<RealEventQuestInst>();
        quest->Init(*row, OnChangeInstCount, TryGetReward);
        quests.push_back(std::move(quest));
    }
    state.insts = &quests;
}

bool LoadCache() {
    std::string failure;
    const auto document =
        ParseJson(FileIOUtil::Load(FileName(Quest().currentSeasonId), true, true, false, true, failure));
    // The "{}" that EmptyData writes has no array, so it ends here and the quests keep the values
    // they have.
    if (!document || !document->is_object() || !JsonMember(*document, JNN_ARRAY).is_array()) return false;
    for (const Json& record : JsonArray(*document, JNN_ARRAY)) {
        for (const auto& quest : *Quest().insts)
            if (JsonGet<int>(record, JNN_ID) == quest->QuestId) quest->TryParse(record);
    }
    return true;
}

Routine Co_TrySave() {
    while (true) {
        SaveToCache();
        co_await WaitForSeconds(SAVE_INTERVAL);
    }
}

}  // namespace

void Init(const Ref<RealEventMainView>& view) {
    State& state = Quest();
    if (state.isInited) return;
    state.currentSeasonId = RealEventManager::CurrentSeasonId();
    state.view = view;
    state.rows.clear();
    if (const auto* rows = Statics::RealEventQuest::GetQuest(QUEST_TYPE)) state.rows = *rows;
    // rows is a copy of the table's list, so sorting it leaves the shared table as it was.
    std::ranges::sort(state.rows, {}, &Statics::RealEventQuest::order);
    CreateInstances(state.currentSeasonId);
    // Must come before StartQuest: a count raised by an early event would be overwritten by the
    // saved one, and the screen would be drawn without the progress.
    LoadCache();
    StartQuest();
    App::SwapCoroutine(state.coUpdate, Co_TrySave());
    state.reservedSave = true;
    state.isInited = true;
}

void Release() {
    State& state = Quest();
    state.isInited = false;
    if (state.insts)
        for (const auto& quest : *state.insts) quest->StopQuest();
    SaveToCache();
}

void Next() {
    State& state = Quest();
    state.isInited = true;
    Release();
    // Release saves and EmptyData clears under the old id, so both have to run before the id moves
    // on. RealEventManager must already be on the new season by then.
    EmptyData(state.currentSeasonId);
    state.currentSeasonId = RealEventManager::CurrentSeasonId();
    CreateInstances(state.currentSeasonId);
    LoadCache();
    StartQuest();
}

bool CheckQuestAllComplete(int seasonId) {
    const State& state = Quest();
    const auto found = state.bySeason.find(seasonId);
    // The test for an empty list matters because all_of is true for no elements, which would count
    // a season without quests as complete.
    if (!state.isInited || found == state.bySeason.end() || found->second.empty()) return false;
    return std::ranges::all_of(found->second,
                               [](const auto& quest) { return quest->CurrentCount == quest->TargetCount; });
}

void StartQuest() {
    State& state = Quest();
    for (const auto& quest : *state.insts) quest->StartQuest();
    if (state.view) state.view->Refresh(*state.insts);
}

void EmptyData(int seasonId) { FileIOUtil::Save(FileName(seasonId), "{}", true, true, true); }

void SaveToCache(bool forced) {
    State& state = Quest();
    // Forcing skips only the check for pending changes; without instances nothing is written.
    if ((!state.reservedSave && !forced) || !state.insts) return;
    Json records = Json::array();
    for (const auto& quest : *state.insts) records.push_back(quest->ToJsonClass());
    FileIOUtil::Save(FileName(state.currentSeasonId), JsonText(Json{{JNN_ARRAY, records}}), true, true, true);
    state.reservedSave = false;
}

bool IsInited() { return Quest().isInited; }

const std::vector<std::shared_ptr<RealEventQuestInst>>& CurrentQuests() {
    // Lets callers loop before Init. A reference kept across Next still names the earlier season's
    // list, so fetch it again.
    static const Quests NONE;
    return Quest().insts ? *Quest().insts : NONE;
}

}  // namespace RealEventQuestManager
