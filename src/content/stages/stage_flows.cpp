/*
 * Turns the building order of a stage file into the Progress lists that a Stage holds.
 * AddFlowsAndGuide makes the guide records first, because a step can wait for a guide step and
 * then hangs a signal on that record. MakeStep sorts the names in a step into the lists of one
 * Progress: what it waits for, what it puts on offer, its upgrade pads and its events. Names are
 * resolved against the pieces already built, so those must stand before.
 */
#include "content/stages/stage_flows.h"

#include "content/kit/meshes.h"
#include "content/stages/stage_guide_steps.h"
#include "game/stage/stage.h"
#include "game/stage/stage_event.h"

namespace {

// In the order of StepEvent.
constexpr void (StageEvent::* EVENT_OPERATIONS[])() = {
    &StageEvent::OpenFocusGoalButton,      &StageEvent::StartJewelGuide,  &StageEvent::ActiveInviteButton,
    &StageEvent::ActiveShareButton,        &StageEvent::ActiveSkinButton, &StageEvent::OpenSegwayPopup,
    &StageEvent::ActiveRollingOfferButton, &StageEvent::OfferCreateTable};

// A flow learns that the guide has reached a step from an empty object that the step shows. Were the guide to show the
// pad itself, the pad would be hidden while a save is restored, and lose what has been paid on it.
Ref<GameObject> GuideSignal(const Stage& stage, GuideStep step) {
    // at() throws for a stage without a guide, whose list is empty, so only a guided stage can
    // have steps that wait for the guide.
    Guide& record = stage.stageGuide->guide.at(ToInt(step));
    const Ref<Transform> signal =
        AddAnchor(stage.transform, "Guide at " + EnumName(step), record.transform->Position());
    signal->gameObject->SetActive(false);
    return record.createObject.emplace_back(signal->gameObject);
}

// A name is looked up among the pieces first and read as a guide step only when no piece has it.
void AddNeed(Progress& progress, const StageFile::Step::Need& need, const BuiltStage& built) {
    const auto piece = built.pieces.find(need.name);
    if (piece == built.pieces.end()) {
        progress.checkObjects.push_back(GuideSignal(*built.stage, ParseEnum<GuideStep>(need.name).value()));
        return;
    }
    progress.checkObjects.push_back(piece->second.grades.at(need.grade));
    std::ranges::copy(piece->second.closed, std::back_inserter(progress.disableObjects));
}

// A floor lock decides before the plot's kind does. A step has one slot for it, so a second piece
// with a lock would replace the first.
void AddShown(Progress& progress, const StagePiece& piece, const StageFile::Plot* plot) {
    if (piece.floorLock)
        progress.floorLock = piece.floorLock;
    else if (plot && plot->kind != PlotKind::Expand_Stage)
        progress.districtAreaObjects.push_back(piece.offer);
    else
        progress.createObjects.push_back(piece.offer);
}

Progress MakeStep(const StageFile::Step& step, const BuiltStage& built, const StageFile& file, StageEvent& events) {
    Progress progress{.starLevel = step.starLevel, .noFocus = step.quiet};
    for (const StageFile::Step::Need& need : step.needs) AddNeed(progress, need, built);
    for (const std::string& name : step.shows) {
        const std::optional<int> plot = file.FindPlot(name);
        AddShown(progress, built.pieces.at(name), plot ? &file.plots[*plot] : nullptr);
    }
    for (const std::string& name : step.upgrades) {
        // A piece without an upgrade pad is passed over silently, while an unknown name throws.
        if (const Ref<GameObject> pad = built.pieces.at(name).upgradePad) progress.upgradeAreaObjects.push_back(pad);
    }
    for (const StepEvent event : step.events)
        progress.progressEvent.emplace_back(&events, EVENT_OPERATIONS[ToInt(event)]);
    return progress;
}

}  // namespace

void AddFlowsAndGuide(const BuiltStage& built, const StageFile& file) {
    Stage& stage = *built.stage;
    stage.stageGuide = std::make_shared<StageGuide>();
    if (file.hasGuide)
        stage.stageGuide->guide = GuideSteps(built, file);
    else
        stage.stageGuide->firstSteps = FirstSteps(built, file);
    AddQueueSteps(*stage.stageGuide, built, file.stageId);

    const Ref<StageEvent> events = stage.gameObject->AddComponent<StageEvent>();
    for (const std::vector<StageFile::Step>& steps : file.flows) {
        StageFlow& flow = stage.stageFlows.emplace_back();
        for (const StageFile::Step& step : steps) flow.progresses.push_back(MakeStep(step, built, file, *events));
    }

    // Older saves count their steps by zone; only the totals of these lists are read.
    stage.stageProgresses.resize(ZONE_COUNT);
    // Flows of 4 and 6 steps add 10 entries to zone 0, and the other zones get none.
    for (const StageFlow& flow : stage.stageFlows)
        std::ranges::copy(flow.progresses, std::back_inserter(stage.stageProgresses[0].progresses));
}
