/*
 * Counts, pays and stores the quests of one event stage at a time. Init builds the stage's quests
 * or takes up those already met in this run, reads their file if needed, starts the counting and
 * brings the progress quests into line with the stage's star level. A changed count refreshes the
 * popup's row and sets a flag, which a routine turns into a file write every few seconds; a claim
 * writes at once. Release ends the counting and writes what is pending, and the quests stay in
 * memory for the next Init.
 */
#include "features/progression/event_stage_quest_manager.h"

#include <map>

#include "app/app.h"
#include "engine/core/format.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "features/progression/quests/event_popup_view.h"
#include "features/progression/quests/event_stage_quest_inst.h"
#include "features/progression/star_level_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "save/files/file_io_util.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/shop/time_reward_tables.h"
#include "world/player/skins/skin_manager.h"

namespace EventStageQuestManager {
namespace {

constexpr const char* JNN_INST_ARRAY = "a";
constexpr const char* JNN_QUEST_ID = "i";
constexpr std::string_view PROGRESS_MIGRATION_KEY = "Event_1000_Progress_Quest_To_Level";
// Money rewards are measured in the shop's third timed reward.
constexpr int TIMED_REWARD_ORDER = 3;
constexpr int SKIN_REWARD_ID = 16;

using Insts = std::vector<std::unique_ptr<EventStageQuestInst>>;

struct State : Object {
    const std::vector<const Statics::QuestForEventStage*>* staticsData = nullptr;
    Insts* insts = nullptr;
    std::map<int, EventStageQuestInst*> instSet;
    // Owns the quests of each stage set up in this run; insts, instSet and currentStageInsts only
    // point into it, so they must be reset when their entry is erased.
    std::map<int, Insts> instListSetByStage;
    int currentStageId = -1;
    bool reservedSave = false, isInited = false;
    RoutineHandle coUpdate;
    Ref<EventPopupView> view;
    std::vector<EventStageQuestInst*> currentStageInsts;
};

State& Quests() { return PerRun<State>(); }

std::string FileName(int stageId) { return Format("{0}{1}", CACHE_FILENAME, stageId); }

void OnChangeInstCount(EventStageQuestInst& inst) {
    if (Quests().view) Quests().view->Refresh(inst);
    Quests().reservedSave = true;
}

// Fills the list only when the stage has none yet, so a return to a stage in the same run keeps
// its counts. The address of a map's value stays valid when other stages are added, which is why
// insts may hold it.
void CreateInstances(int stageId) {
    State& state = Quests();
    state.instSet.clear();
    Insts& insts = state.instListSetByStage[stageId];
    if (insts.empty() && state.staticsData) {
        for (const Statics::QuestForEventStage* row : *state.staticsData) {
            auto& inst = insts.emplace_back(std::make_unique<EventStageQuestInst>());
            inst->Init(*row, {state, OnChangeInstCount});
        }
    }
    state.insts = &insts;
    for (const auto& inst : insts) state.instSet[inst->QuestId] = inst.get();
}

// Whether the file held anything of these quests.
bool LoadCache(int stageId) {
    std::string reason;
    const std::string text = FileIOUtil::Load(FileName(stageId), true, true, false, true, reason);
    const std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object() || !JsonMember(*json, JNN_INST_ARRAY).is_array()) return false;
    bool isLoaded = false;
    for (const Json& element : JsonArray(*json, JNN_INST_ARRAY)) {
        const std::optional<int> id = JsonAs<int>(JsonMember(element, JNN_QUEST_ID));
        if (!id) continue;
        // TryParse stands first in the condition, so that every known quest is parsed even after
        // one has succeeded. Ids that the stage does not have are passed over.
        if (const auto found = Quests().instSet.find(*id); found != Quests().instSet.end())
            isLoaded = found->second->TryParse(element) || isLoaded;
    }
    return isLoaded;
}

void StartQuest() {
    State& state = Quests();
    state.currentStageInsts.clear();
    for (const auto& inst : *state.insts) {
        state.currentStageInsts.push_back(inst.get());
        inst->StartQuest();
    }
    if (state.view) state.view->Refresh(state.currentStageInsts);
}

Routine SaveRoutine() {
    while (true) {
        if (Quests().reservedSave) SaveToCache(false);
        co_await WaitForSeconds(SAVE_SECONDS);
    }
}

std::vector<EventStageQuestInst*> ProgressQuests() {
    std::vector<EventStageQuestInst*> quests;
    for (const auto& inst : *Quests().insts)
        if (inst->QuestConditionTypeEnum() == EQuestConditionType::QCN_E_PROGRESS) quests.push_back(inst.get());
    return quests;
}

// Null when the stage's index falls outside the saved records; Init then starts from level 0, and
// CheckEventLevel does nothing.
const InstanceSaveData* EventRecord(int stageId) {
    const auto& records = Game().Saves().eventInstanceData;
    const int index = Game().stageManager->GetStageIndex(stageId);
    return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

// Progress quests count the levels that the player sees, so every one ends at min(target, level index + 1).
void StartProgressFrom(int levelIndex) {
    // The old counts go first, so a second call gives the same result. With level index 4 the
    // number raised is 5: a target of 3 ends at 3, a target of 10 at 5.
    for (EventStageQuestInst* inst : ProgressQuests()) inst->RemoveCurrentCount();
    EventStageQuestEventTrigger::EventOccurred(EQuestConditionType::QCN_E_PROGRESS, levelIndex + 1);
}

// Runs once for as long as the stored flag lasts, for whichever event stage is set up first, since
// the key does not depend on the stage id. It replaces the progress counts just read from the file
// with the current level.
void CheckEventProgressToLevel(int stageId) {
    if (Preferences::GetBool(PROGRESS_MIGRATION_KEY)) return;
    Preferences::SetBool(PROGRESS_MIGRATION_KEY, true);
    const InstanceSaveData* record = EventRecord(stageId);
    StartProgressFrom(record ? record->stageStarLevel : 0);
}

void CheckEventLevel(int stageId) {
    const InstanceSaveData* record = EventRecord(stageId);
    const int top = StarLevelHelper::GetMaxStarLevel(stageId);
    // With a top level of 10, a stored index of 9 passes and reports 10, while 8 returns.
    if (!record || record->stageStarLevel + 1 < top) return;
    EventStageQuestEventTrigger::EventOccurred(EQuestConditionType::QCN_E_PROGRESS, top);
}

int MoneyReward(float multiple) {
    const StageManager& stages = *Game().stageManager;
    const int stage = stages.IsEventStage() ? stages.PrevMainStageId() : stages.StageId();
    const int amount = Statics::TimeRewardAmountByStage::GetRewardAmount(TIMED_REWARD_ORDER, stage + 1);
    return Saturate<int>(std::ceil(static_cast<double>(multiple) * amount));
}

}  // namespace

void Init(int stageId, const Ref<GameObject>& popup) {
    State& state = Quests();
    if (state.isInited && state.currentStageId == stageId) return;
    state.view = popup ? popup->GetComponent<EventPopupView>() : nullptr;
    state.isInited = false;
    state.currentStageId = stageId;
    state.staticsData = Statics::QuestForEventStage::GetQuest(stageId);
    // Must be read before CreateInstances, whose lookup adds an entry for the stage and would make
    // every stage look met.
    const bool isMet = state.instListSetByStage.contains(stageId);
    CreateInstances(stageId);
    // Quests still in memory are at least as new as the file, so the file is read only when the
    // stage had none.
    const bool isLoaded = isMet || LoadCache(stageId);
    // The level checks below speak to the quests through events, which reach only listeners
    // already registered, so the start comes first.
    StartQuest();
    state.coUpdate.Stop();
    state.coUpdate = App::Coroutine(SaveRoutine());
    CheckEventProgressToLevel(stageId);
    // A new run, or a new install: the progress quests begin at the level that the stage has.
    if (!isLoaded) {
        const InstanceSaveData* record = EventRecord(stageId);
        StartProgressFrom(record ? record->stageStarLevel : 0);
    }
    CheckEventLevel(stageId);
    state.isInited = true;
}

void Release() {
    State& state = Quests();
    if (!state.isInited) return;
    state.isInited = false;
    state.coUpdate.Stop();
    for (const auto& inst : *state.insts) inst->Release();
    if (state.reservedSave) SaveToCache(false);
}

void EmptyData(int stageId) {
    FileIOUtil::Save(FileName(stageId), "{}");
    State& state = Quests();
    state.instListSetByStage.erase(stageId);
    if (state.currentStageId == stageId) {
        // With insts null, SaveToCache returns early, so a pending save cannot write the old
        // quests over the emptied file.
        state.insts = nullptr;
        state.instSet.clear();
        state.currentStageInsts.clear();
    }
}

bool TryGetReward(EventStageQuestInst& inst) {
    if (inst.CurrentCount < inst.TargetCount || inst.IsRewarded) return false;
    const std::string transaction =
        Format("Reward_Event_{0}_Quest_{1}", Game().stageManager->CurrentEventStageId(), inst.QuestId);
    // Counted rewards are rounded up too, 2.5 giving 3. A ticket reward is paid as jewels.
    const int count = Saturate<int>(std::ceil(inst.RewardValueMultiple()));
    switch (inst.RewardTypeEnum()) {
        case ERewardType::Money: {
            const int amount = MoneyReward(inst.RewardValueMultiple());
            Game().Wallets().AddMainMoneyWithSave(amount);
            AnalyticsHelper::Transaction(transaction, ECurrencyItemType::Money, amount, 0, 0, 0);
            break;
        }
        case ERewardType::Jewel:
        case ERewardType::Ticket:
            Game().Wallets().AddJewel(count);
            AnalyticsHelper::Transaction(transaction, ECurrencyItemType::Jewel, 0, count, 0, 0);
            break;
        case ERewardType::Token:
            Game().Wallets().AddToken(count);
            AnalyticsHelper::Transaction(transaction, ECurrencyItemType::Token, 0, 0, count, 0);
            break;
        case ERewardType::Skin16: Singletons::skinManager()->Unlock(SKIN_REWARD_ID, true); break;
        default: break;
    }
    inst.IsRewarded = true;
    if (Quests().view) Quests().view->Refresh(inst);
    Quests().reservedSave = true;
    // A claim is never lost to a quit before the next timed save.
    SaveToCache(true);
    return true;
}

void SaveToCache(bool forced) {
    State& state = Quests();
    // Forcing skips only the check for unwritten changes; without a quest list or a stage there is
    // still nothing to write.
    if ((!state.reservedSave && !forced) || !state.insts || state.currentStageId < 0) return;
    Json array = Json::array();
    for (const auto& inst : *state.insts)
        if (Json entry = inst->ToJsonClass(); !entry.is_null()) array.push_back(std::move(entry));
    FileIOUtil::Save(FileName(state.currentStageId), JsonText(Json{{JNN_INST_ARRAY, std::move(array)}}));
    state.reservedSave = false;
}

bool IsInited() { return Quests().isInited; }

const std::vector<EventStageQuestInst*>& CurrentStageInsts() { return Quests().currentStageInsts; }

}  // namespace EventStageQuestManager
