/*
 * Moves the stage's flows on by polling: the next step of a flow completes once its star level is
 * reached and the objects it waits for are up. A completed step is counted in the live indices and
 * in the save record, its own objects are then put up, and the percentage and the save follow. An
 * index is the number of steps done in a flow, and so also the position of the next one; gates are
 * read against the same numbers.
 */
#include "game/flow/flow_progress.h"

#include <numeric>

#include "engine/io/preferences.h"
#include "framework/gameplay/helper.h"
#include "game/flow/goal_focus.h"
#include "game/map/world_map_entry.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/stations/node.h"
#include "world/upgrades/floor_lock.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/zones/table_area.h"

namespace {

constexpr float CHECK_INTERVAL = 0.2f;
constexpr float COMPLETE = 100;
// How long the camera holds on what a step puts up, as a fenced plot or an upgrade's pad: long enough to see where it
// is, short enough that the chef is not left standing.
constexpr float REVEAL_FOCUS_SECONDS = 0.5f;

// Unless the player has it in view already.
void Visit(const GameObject& object) {
    if (!CafeOpening::IsPlaying())
        GameCamera().Focus(object.transform, {.focusTime = REVEAL_FOCUS_SECONDS, .unlessShown = true});
}

}  // namespace

FlowProgress& GameManager::Flow() { return Own(_flow); }

Routine FlowProgress::CheckFlow() {
    while (true) {
        // The size becomes an int before 1 is taken off, so a stage without flows starts at -1 and
        // skips the loop; an unsigned size would wrap round.
        for (int flow = static_cast<int>(_game.curStage->stageFlows.size()) - 1; flow >= 0; --flow) {
            // A flow goes on until its next step is not ready, one step a frame. Until the first
            // stage is past, flow 0 can close the goal button but not open it.
            while (TryCompleteNextStep(flow)) {
                co_await NextFrame();
                if (_game.Goals().GetFocusGoal().empty())
                    Hud().CloseFocusGoalButton();
                else if (_game.IsPastFirstStage() || flow > 0)
                    Hud().OpenFocusGoalButton();
            }
        }
        co_await WaitForSeconds(CHECK_INTERVAL);
    }
}

bool FlowProgress::TryCompleteNextStep(int flow) {
    const std::vector<StageFlow>& flows = _game.curStage->stageFlows;
    InstanceSaveData& record = _game.CurInstanceData();
    // Both lists get a zero for each flow they lack before they are indexed; neither is cut short
    // here.
    for (std::vector<int>* indices : {&stageFlowIndex, &record.stageFlowIndex})
        if (indices->size() < flows.size()) indices->resize(flows.size());

    const size_t next = stageFlowIndex[flow];
    if (next >= flows[flow].progresses.size()) return false;
    const Progress& step = flows[flow].progresses[next];
    // An empty reference counts as built, so it does not hold the step up.
    const auto isBuilt = [](const Ref<GameObject>& object) { return !object || object->ActiveInHierarchy(); };
    if (record.stageStarLevel < step.starLevel || !std::ranges::all_of(step.checkObjects, isBuilt)) return false;

    // The step is counted before it is revealed, so the events that Reveal runs already see it as
    // done.
    record.stageFlowIndex[flow] = ++stageFlowIndex[flow];
    Guarded("[GameManager.CheckFlow]", [&] { Reveal(step); });
    // Builds and level-ups check the progress before their step completes; without this the last step would never
    // count.
    StageProgressCheck();
    _game.Saves().SaveInstanceData();
    return true;
}

void FlowProgress::Reveal(const Progress& step) {
    for (const Ref<GameObject>& object : step.createObjects) object->SetActive(true);
    // noFocus holds back this visit only, not those to the pads and districts below.
    if (!step.createObjects.empty() && !step.noFocus) Visit(*step.createObjects.front());
    for (const Ref<GameObject>& object : step.disableObjects) object->SetActive(false);
    for (const Ref<GameObject>& pad : step.upgradeAreaObjects) {
        pad->SetActive(true);
        GrantUpgrade(*pad);
        if (IsOnOffer(*pad)) Visit(*pad);
    }
    for (const Ref<GameObject>& district : step.districtAreaObjects) {
        district->SetActive(true);
        if (district->ActiveInHierarchy()) Visit(*district);
    }
    if (step.floorLock) step.floorLock->OpenFloor(true);
    for (const Callback<>& event : step.progressEvent) event();
}

void FlowProgress::GrantUpgrade(const GameObject& pad) {
    if (const auto station = pad.GetComponent<UpgradeArea>()) ++station->node->upgradeCount;
    if (const auto table = pad.GetComponent<TableUpgradeArea>()) ++table->tableArea->upgradeCount;
}

// For a station or a table the pad's inner object is asked, since the pad itself may be on while
// that one is off.
bool FlowProgress::IsOnOffer(const GameObject& pad) {
    if (const auto station = pad.GetComponent<UpgradeArea>()) return station->upgradeAreaObject->ActiveInHierarchy();
    if (const auto table = pad.GetComponent<TableUpgradeArea>()) return table->upgradeAreaObject->ActiveInHierarchy();
    return pad.ActiveInHierarchy();
}

void FlowProgress::StageProgressCheck() {
    Guarded("StageProgressCheck 중 예외 발생", [this] {
        size_t total = 0;
        for (const StageFlow& flow : _game.curStage->stageFlows) total += flow.progresses.size();
        const float done = std::accumulate(stageFlowIndex.begin(), stageFlowIndex.end(), 0.f);
        // Rounded up: 7 steps of 30 give 23.33 and so 24. The cap holds when the indices add up to
        // more than the stage has.
        stageProgress = total == 0 ? 0 : std::min(std::ceil(done / static_cast<float>(total) * COMPLETE), COMPLETE);

        InstanceSaveData& record = _game.CurInstanceData();
        if (_game.IsEventStage() && record.isRewardNewStage) {
            Preferences::SetBool(InstanceSaveData::StageKey(record.stageId, "_Clear"), true);
            stageProgress = COMPLETE;
        }
        record.stageProgress = stageProgress;
        Preferences::SetFloat(InstanceSaveData::StageKey(record.stageId, "_stageProgress"), stageProgress);
        OfferNextStage();
    });
}

void FlowProgress::OfferNextStage() {
    const int next = _game.StageId() + 1, stageCount = _game.stageManager->StageCount();
    if (Helper::IsStageOpend(next)) return _game.MapEntry().ShowStageOpened(next);
    if (!_game.CurInstanceData().isRewardNewStage || next > stageCount) return;

    // With 5 stages, next can be 4, which gets its key and is reported if ShowStageAvailable
    // agrees, or 5, which has no stage and is reported straight away.
    if (next < stageCount) Preferences::SetInt(InstanceSaveData::StageKey(next, ""), 0);
    if (next == stageCount || _game.MapEntry().ShowStageAvailable(next)) AnalyticsHelper::OpenStage(next);
}

bool FlowProgress::HasPassed(FlowGate gate) { return HasPassed(_game.CurInstanceData(), gate); }

bool FlowProgress::HasPassed(const InstanceSaveData& record, FlowGate gate) {
    // The gate's step counts from 0 and the index is a number of steps done, so gate {1, 2} needs
    // 3 or more in flow 1. A flow that the record lacks has not been passed.
    return gate.flow < std::ssize(record.stageFlowIndex) && record.stageFlowIndex[gate.flow] > gate.step;
}
