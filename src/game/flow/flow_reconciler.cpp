/*
 * Turns a record that no longer fits its stage into a number of steps done, deals that number out
 * over the flows, and derives the built facilities, the guide and the star experience from the
 * result. The current stage is changed at once, on its live objects. For the others a routine each
 * builds the stage from its template just to read it, and changes the record alone. These routines
 * share a counter, which spreads them over frames and lets the last one store the document.
 */
#include "game/flow/flow_reconciler.h"

#include <cmath>

#include "engine/scene/resources.h"
#include "features/progression/star_level_manager.h"
#include "game/flow/checked_facilities.h"
#include "game/flow/flow_progress.h"
#include "game/flow/stage_flow_meta_catalog.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_loader.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "services/ads/ad_memory_guard.h"
#include "world/customers/dining/table.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/money_area.h"
#include "world/stations/node.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/table_area.h"

namespace {

using Kind = EStarLevelFacilityType;

std::vector<int> LengthsOf(const std::vector<StageFlow>& flows) {
    std::vector<int> lengths;
    for (const StageFlow& flow : flows) lengths.push_back(static_cast<int>(flow.progresses.size()));
    return lengths;
}

int Sum(std::span<const int> counts) {
    int sum = 0;
    for (const int count : counts) sum = SaturatingAdd(sum, std::max(count, 0));
    return sum;
}

// Whether the record counts its steps by zone.
bool IsOlderFormat(const InstanceSaveData& data) {
    // Steps are dealt out from flow 0, so once that has one the record no longer counts as older,
    // whatever its zone counts say.
    return data.zoneProgressIndex[0] > 0 && (data.stageFlowIndex.empty() || data.stageFlowIndex[0] == 0);
}

bool NeedsRebuilding(const Stage& stage, const InstanceSaveData& data) {
    return IsOlderFormat(data) || FlowReconciler::IsStageFlowChanged(LengthsOf(stage.stageFlows), data);
}

// How many of the stage's present steps the record amounts to.
int GoalOf(const Stage& stage, const InstanceSaveData& data) {
    if (!IsOlderFormat(data)) {
        // Steps past the end of a flow are counted too: with lengths {4, 5} a saved {6, 2} makes
        // 8, which is dealt out as {4, 4}. Flows that the stage no longer has are left out.
        return Sum(std::span(data.stageFlowIndex).first(std::min(data.stageFlowIndex.size(), stage.stageFlows.size())));
    }
    const int oldTotal = Sum(LengthsOf(stage.stageProgresses));
    const float doneShare = oldTotal > 0 ? static_cast<float>(Sum(data.zoneProgressIndex)) / oldTotal : 0;
    // The larger share wins: 10 of 20 old steps give 0.5 against 0.4 from a stored 40 percent, so
    // a stage of 30 steps gets 15. The result is rounded down, so a part of a step does not count.
    const float share = std::min(std::max(doneShare, data.stageProgress * 0.01f), 1.f);
    return static_cast<int>(std::floor(share * Sum(LengthsOf(stage.stageFlows))));
}

int BasicExpOf(const std::vector<CheckedFacility>& facilities) {
    int exp = 0;
    for (const CheckedFacility& facility : facilities) exp += facility.BasicExp();
    return exp;
}

// RaiseExp keeps the larger value, so a lower count can take effect only after this.
void ResetStars(InstanceSaveData& data) { data.stageStarLevel = data.stageStarExp = 0; }

// Never lowers it.
void RaiseExp(InstanceSaveData& data, int exp, bool refreshesBar) {
    StarLevelManager::SetExp(data.stageId, std::max(data.stageStarExp, exp), refreshesBar, false);
    Preferences::SetInt(InstanceSaveData::StageKey(data.stageId, "_stageStarLevel"), data.stageStarLevel);
    Preferences::SetInt(InstanceSaveData::StageKey(data.stageId, "_stageStarExp"), data.stageStarExp);
}

// Levels that are reached this way bring no rewards.
void RaiseExpSilently(InstanceSaveData& data, int exp) {
    StarLevelManager::SetIsSilentRecalculation(true);
    Guarded("RaiseExpSilently", [&] { RaiseExp(data, exp, false); });
    // The flag belongs to the manager and not to this call: left on, later levels would be silent
    // too.
    StarLevelManager::SetIsSilentRecalculation(false);
}

void MarkPaid(PayArea& pad) { pad.curCost = {{ItemType::Money, 0}}; }

// For a node or a table, with its upgrade pad.
void PutAtGrade(auto& facility, int grade, const auto& upgradePad, const std::vector<CostData>& levelCost) {
    facility.grade = grade;
    if (grade > 0) facility.prevType = facility.type[grade - 1];
    facility.type[grade] = 0;
    if (!upgradePad) return;
    // With 5 costs, grade 3 still has a next level to price, and grade 4 is the last.
    if (grade + 1 < std::ssize(levelCost)) {
        upgradePad->PriceSetting();
    } else {
        MarkPaid(*upgradePad);
    }
}

void PutIntoBuiltState(const CheckedFacility& facility, const Stage& stage) {
    if (facility.kind == Kind::None) return;
    MarkPaid(*facility.pad);
    if (const Ref<Node>& node = facility.node) {
        PutAtGrade(*node, facility.grade, node->upgradeArea, node->GetUpgradableObject()->levelCost);
    } else if (const Ref<Table>& table = facility.table) {
        PutAtGrade(*table, facility.grade, table->tablearea->tableUpgradeArea, table->tablearea->levelCost);
    } else if (const auto& piles = stage.stageObjects[0].moneyAreas; facility.kind == Kind::Door && !piles.empty()) {
        // The starting money has gone into the door.
        piles[0]->SetMoneyCount(0);
    }
}

// The step of the build guide that asks for the facility.
std::optional<GuideStep> GuideStepOf(const CheckedFacility& facility, int guideIndex) {
    if (facility.grade > 0) return std::nullopt;
    if (facility.pad.As<HRUpgradeAreaOpenArea>()) return GuideStep::Open_HROffice;
    if (facility.pad.As<PlayerUpgradeAreaOpenArea>()) return GuideStep::Open_UpgradeOffice;
    switch (facility.kind) {
        case Kind::None: return GuideStep::Open_DistrictArea;
        case Kind::Door: return GuideStep::Create_Door;
        case Kind::Machine: return GuideStep::Create_Coffee_Machine;
        case Kind::Counter: return GuideStep::Create_Counter;
        case Kind::DriveThru: return GuideStep::Create_DriveThru;
        case Kind::PackageTable: return GuideStep::Create_PackageTable;
        case Kind::Table:
            // The first table moves the index past Create_Table1, so the next one is taken for
            // Create_Table2, and so are any after it.
            return guideIndex <= ToInt(GuideStep::Create_Table1) ? GuideStep::Create_Table1 : GuideStep::Create_Table2;
        default: return std::nullopt;
    }
}

int GuideIndexAfter(const std::vector<CheckedFacility>& facilities) {
    int index = 0;
    for (const CheckedFacility& facility : facilities) {
        // The index points one past the furthest step met, so a facility out of the guide's order
        // does not set it back.
        if (const auto step = GuideStepOf(facility, index)) index = std::max(index, ToInt(*step) + 1);
    }
    return index;
}

}  // namespace

FlowReconciler& GameManager::Reconciler() { return Own(_reconciler); }

// Longer flows are no change, as the saved steps still fit: against {4, 5}, a saved {4, 2} stands,
// while {6, 2} and {4} have to be rebuilt. An empty record has nothing to compare.
bool FlowReconciler::IsStageFlowChanged(std::span<const int> flowLengths, const InstanceSaveData& data) {
    const std::vector<int>& saved = data.stageFlowIndex;
    if (saved.empty()) return false;
    if (saved.size() < flowLengths.size()) return true;
    for (size_t flow = 0; flow < flowLengths.size(); ++flow) {
        if (flowLengths[flow] >= 0 && flowLengths[flow] < saved[flow]) return true;
    }
    return false;
}

// Lengths {4, 5, 3} with a goal of 6 give {4, 2, 0}. What exceeds the sum of the lengths is
// dropped, and a negative goal gives zeros.
std::vector<int> FlowReconciler::DistributeStageFlowIndex(std::span<const int> flowLengths, int goalFlowIndex) {
    std::vector<int> indices;
    for (const int length : flowLengths) {
        indices.push_back(std::max(std::min(length, goalFlowIndex), 0));
        goalFlowIndex -= indices.back();
    }
    return indices;
}

void FlowReconciler::ProgressToFlow() {
    InstanceSaveData& data = _game.CurInstanceData();
    const Stage& stage = *_game.curStage;
    if (TakeFirstVisit(data)) _game.Loader().PlayerEscape();

    if (!NeedsRebuilding(stage, data)) {
        int exp = 0;
        Guarded("StarExpCheck", [&] { exp = StarExpCheck(stage, data.stageFlowIndex); });
        RaiseExp(data, exp, true);
        return;
    }
    ProgressChange(GoalOf(stage, data));
    _game.Wallets().unusableJewel = 0;
    _game.Saves().SaveInstanceData(true);
}

void FlowReconciler::ProgressChange(int goalFlowIndex) {
    InstanceSaveData& data = _game.CurInstanceData();
    const Stage& stage = *_game.curStage;
    data.stageFlowIndex = DistributeStageFlowIndex(LengthsOf(stage.stageFlows), goalFlowIndex);
    // TryCompleteNextStep writes the live index over the record's, so an old copy left here would
    // undo the change at the next step.
    _game.Flow().stageFlowIndex = data.stageFlowIndex;

    const std::vector<CheckedFacility> facilities = CheckedFacilities(stage, data.stageFlowIndex);
    for (const CheckedFacility& facility : facilities) PutIntoBuiltState(facility, stage);
    // The guide never falls behind the record's own index, and only stage 0 works one out from its
    // facilities.
    Guides().guideIndex = std::max(data.guideProgressIndex, data.stageId == 0 ? GuideIndexAfter(facilities) : 0);

    // The levels that the player had reached have paid their rewards already.
    const int exp = BasicExpOf(facilities), rewardedExp = data.stageStarExp;
    ResetStars(data);
    // With 80 before and 120 now, the experience up to 80 comes silently and the rest in the
    // ordinary way; with 60 now, the second call raises nothing further.
    RaiseExpSilently(data, std::min(exp, rewardedExp));
    RaiseExp(data, exp, true);
}

// A new version may have moved the furniture, so its first visit starts at the entrance.
bool FlowReconciler::TakeFirstVisit(InstanceSaveData& data) {
    const std::string key = OneTimeFlags::PlayerInitPositionKey(data.stageId);
    if (Preferences::GetBool(key)) return false;
    data.ForgetPlayerPlace();
    Preferences::SetBool(key, true);
    return true;
}

void FlowReconciler::ProgressToFlowTotal() {
    for (InstanceSaveData& data : _game.Saves().instanceData) {
        if (data.stageId == _game.StageId()) continue;
        TakeFirstVisit(data);
        _game.StartRoutine(CO_StageProgressToFlow(data.stageId));
    }
    for (const InstanceSaveData& data : _game.Saves().eventInstanceData) {
        if (IsOlderFormat(data)) _game.StartRoutine(CO_StageProgressToFlow(data.stageId));
    }
    _game.Wallets().unusableJewel = 0;
}

Routine FlowReconciler::CO_StageProgressToFlow(int stageId) {
    while (AdMemoryGuard::IsUnloading()) co_await NextFrame();

    InstanceSaveData& data = *_game.Saves().GetInstanceData(stageId);
    const Template stageTemplate(StageManager::TemplatePath(stageId));
    if (!IsOlderFormat(data)) {
        if (data.stageFlowIndex.empty()) co_return;
        const auto lengths = StageFlowMetaCatalog::TryGetFlowLengths(stageTemplate.Path());
        // The catalog spares building a stage whose flows still fit; without an entry the stage
        // itself has to tell.
        if (lengths && !IsStageFlowChanged(*lengths, data)) co_return;
    }

    // This load is counted before its wait is set: if two are pending it is the third, and waits
    // three frames.
    BeginStageFlowLoad();
    // One stage a frame, as building one takes a while.
    for (int turn = _stageFlowLoadCount; turn > 0; --turn) co_await NextFrame();
    // Event records are queued without leaving out the current stage, so it is left out here.
    if (stageTemplate && stageId != _game.StageId()) {
        Guarded("CO_StageProgressToFlow", [&] {
            // It is only read, and never awakes.
            const Ref<GameObject> root = stageTemplate.Build();
            // Asked for ahead of the reading, so that an exception there cannot skip it; the code
            // counts on the root staying readable until the block ends.
            Destroy(root);
            if (const Ref<Stage> stage = root->GetComponent<Stage>()) ApplyStageProgressToFlow(*stage, data);
        });
    }
    // Reached whether or not a stage was built: a load that never ended would keep the counter
    // above zero, and nothing would be stored.
    EndStageFlowLoad();
}

void FlowReconciler::ApplyStageProgressToFlow(const Stage& stage, InstanceSaveData& data) {
    if (!NeedsRebuilding(stage, data)) return;
    // Taken first, as it is worked out from the indices that are about to be replaced.
    const int goal = GoalOf(stage, data);
    // A record in the present format has its stars counted afresh; an older one keeps its
    // experience if that is higher.
    if (!IsOlderFormat(data)) {
        ResetStars(data);
    } else if (_game.stageManager->IsEventStage(data.stageId)) {
        data.ForgetPlayerPlace();
    }
    data.stageFlowIndex = DistributeStageFlowIndex(LengthsOf(stage.stageFlows), goal);
    RaiseExpSilently(data, BasicExpOf(CheckedFacilities(stage, data.stageFlowIndex)));
    data.WriteToStageData(false);
    _stageFlowSaveDirty = true;
}

void FlowReconciler::BeginStageFlowLoad() {
    ++_stageFlowLoadCount;
    ++AdMemoryGuard::PendingAssetLoads();
}

// However many records have changed, the document is stored once.
void FlowReconciler::EndStageFlowLoad() {
    --AdMemoryGuard::PendingAssetLoads();
    if (--_stageFlowLoadCount > 0) return;
    if (std::exchange(_stageFlowSaveDirty, false)) _game.Saves().StageDataSave();
    AdMemoryGuard::RequestUnload();
}
