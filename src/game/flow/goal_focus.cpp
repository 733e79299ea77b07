#include "game/flow/goal_focus.h"

#include "game/flow/flow_progress.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/stations/node.h"
#include "world/stations/service/kiosk.h"
#include "world/upgrades/district_area.h"
#include "world/zones/create_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"

namespace {

// A pad that has done its work may stay switched on, as the parent of what it built, and so does a room once it is
// open, as the floor that it laid: neither waits for the player, and a visit to either would take the camera away from
// the chef to something long bought, as at every start.
bool IsWaiting(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    if (const Ref<DistrictArea> room = object.GetComponent<DistrictArea>())
        return room->State() != EDistrictAreaState::Expand;
    const Ref<BuildArea> pad = object.GetComponent<BuildArea>();
    return !(pad && pad->IsBuilt());
}

// A station is put on sale through its pad, which is the one place to show for it.
Ref<GameObject> OfferOf(const Ref<GameObject>& object) {
    const Ref<Node> node = object->GetComponent<Node>();
    return node && node->createArea ? node->createArea->gameObject : object;
}

}  // namespace

GoalFocus& GameManager::Goals() { return Own(_goals); }

std::vector<Ref<Transform>> GoalFocus::GetFocusGoal() const {
    std::vector<Ref<Transform>> goals;
    const auto add = [&](const Ref<GameObject>& object) {
        if (IsWaiting(*object) && std::ranges::count(goals, object->transform) == 0) goals.push_back(object->transform);
    };

    const Stage& stage = *_game.curStage;
    if (_game.StageId() == 0) {
        for (const Ref<Node>& node : stage.stageObjects[0].nodes)
            if (node->NodeType() == ENodeType::DriveCarCounter || node->NodeType() == ENodeType::PackageTable)
                add(node->createArea->gameObject);
        if (const Ref<HRUpgradeAreaOpenArea> office = stage.GetHrOpenArea()) add(office->gameObject);
    }
    for (size_t flow = stage.stageFlows.size(); flow-- > 0;) {
        const int completed = _game.Flow().stageFlowIndex.at(flow);
        if (completed < 1 || completed > std::ssize(stage.stageFlows[flow].progresses)) continue;
        const Progress& step = stage.stageFlows[flow].progresses[completed - 1];
        if (!step.upgradeAreaObjects.empty() && FlowProgress::IsOnOffer(*step.upgradeAreaObjects[0]))
            add(step.upgradeAreaObjects[0]);
        if (!step.districtAreaObjects.empty()) add(step.districtAreaObjects[0]);
        if (!step.createObjects.empty() && !step.noFocus) add(OfferOf(step.createObjects[0]));
    }
    for (const Ref<DistrictArea>& district : _game.Objects().districtArea) add(district->gameObject);
    return goals;
}

void GoalFocus::FocusGoalButton() {
    if (!GameCamera().IsFocusing()) FocusGoal(0);
}

void GoalFocus::FocusGoal(float waitTime) {
    _game.StartRoutine("GoalTargetCameraFocus", GoalTargetCameraFocus(waitTime));
}

Routine GoalFocus::GoalTargetCameraFocus(float waitTime) {
    co_await WaitWhile([this] { return _game.isLoading; });
    if (CafeOpening::IsPlaying()) co_return;

    // Each stop of the tour is the goal nearest to the one before.
    std::vector<Ref<Transform>> tour = GetFocusGoal();
    Vec3 from = CurPlayer().transform->Position();
    for (auto stop = tour.begin(); stop != tour.end(); ++stop) {
        const auto nearest = std::ranges::min_element(
            stop, tour.end(), {}, [&](const Ref<Transform>& goal) { return Distance(goal->Position(), from); });
        std::rotate(stop, nearest, nearest + 1);
        from = (*stop)->Position();
    }
    co_await WaitForSeconds(waitTime);
    if (_game.isLoading) co_return;
    // A goal that the player sees already, clear of the HUD, is passed over: the nearest comes first, and a visit to
    // the one beside him held the view still for a second, as if the press had done nothing. The last is visited all
    // the same, so that a press always shows something.
    for (auto stop = tour.begin(); stop != tour.end(); ++stop)
        GameCamera().Focus(*stop, {.unlessShown = std::next(stop) != tour.end()});
}

void GoalFocus::ActiveFocusGoalButton() {
    if (!GetFocusGoal().empty() && _game.Flow().HasPassed({_game.IsPastFirstStage() ? 0 : 1, 0}))
        Hud().OpenFocusGoalButton();
    else
        Hud().CloseFocusGoalButton();
}

void GoalFocus::StageGuideActive() {
    Guarded("StageGuideActive 중 예외 발생", [this] {
        if (CanResumeGuide())
            _game.GuideActiveEvent.Raise(true);
        else
            Guides().DisableGuide();
    });
}

bool GoalFocus::CanResumeGuide() const {
    const Ref<Kiosk> kiosk = _game.Objects().kiosk;
    switch (GuideStep(Guides().guideIndex)) {
        case GuideStep::Open_HROffice: return _game.curStage->DistrictIsExpand(false, 0);
        case GuideStep::PickUp_Coffee3:
        case GuideStep::Put_It_Kiosk: return kiosk && kiosk->gameObject->ActiveSelf();
        case GuideStep::Clean_Toilet: return false;
        default: return true;
    }
}
