#include "features/progression/tutorials/world_map_tutorial.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/widgets/focus_overlay.h"

namespace {

// How far right of the restaurant's middle, in pixels and up to `most`, a tap still lands on the restaurant.
float ReachOnScreen(const Camera& camera, const WorldMapStage& stage, Vec2 middle, float most) {
    constexpr float STEP = 2;
    float reach = 0;
    for (float x = STEP; x <= most; x += STEP) {
        const std::optional<RaycastHit> hit = Physics::Raycast(camera.ScreenPointToRay(middle + Vec2(x, 0)));
        if (!hit || !hit->collider->transform->IsChildOf(*stage.transform)) break;
        reach = x;
    }
    return reach;
}

}  // namespace

void WorldMapTutorialView::Init(Callback<> closeAction) {
    if (!InitOnce(std::move(closeAction))) return;
    _button = LoanFrom(WorldMap().worldMapButton);
}

int WorldMapTutorialView::TargetStageId() {
    const int next = Game().StageId() + 1;
    return WorldMap().StageAt(next) ? next : Game().StageId();
}

void WorldMapTutorialView::PointAtButton() {
    // The map may have opened by itself, to show the new restaurant, before this step came.
    if (WorldMap().IsShown()) return PointAtStage();
    Lift(_button);
    const Ref<HudButton> button = WorldMap().worldMapButton;
    PointAtControl(button && button->button ? button->button->transform : _button.element);
    Say("TUTORIAL_MAP_BUTTON");
}

void WorldMapTutorialView::WaitForMap() {
    Return(_button);
    Unsay();
    HandHome();
    Hide();
}

void WorldMapTutorialView::PointAtStage() {
    const Ref<WorldMapStage> stage = WorldMap().StageAt(TargetStageId());
    const Ref<Camera> camera = WorldMap().worldMap3DCam;
    if (!stage || !camera) return;
    const Vec2 middle(camera->WorldToScreenPoint(stage->transform->Position()));
    const std::optional<Vec2> local = viewRect->ScreenToLocal(middle);
    if (!local) return;
    HandHome();
    // From the right, pointing left at the restaurant, so that the hand leaves its name plate below it in sight. The
    // finger stays well inside the building as it is drawn, however small the map shows it, so that a tap on the
    // fingertip opens it.
    const std::optional<Vec2> side = viewRect->ScreenToLocal(middle + Vec2(1, 0));
    const float pixelsPerUnit = side ? std::max(1e-3f, 1 / std::abs(side->x - local->x)) : 1;
    const float reach = ReachOnScreen(*camera, *stage, middle, SIDE_POINT * pixelsPerUnit) / pixelsPerUnit;
    const Vec2 tip = *local + Vec2(std::min(SIDE_POINT, reach * INSIDE_SHARE), 0),
               tipToCentre(-FINGER_END_POSITION.y, FINGER_END_POSITION.x);
    HoldHandAt(transform, Vec3(tip + tipToCentre, 0));
    if (handsRect) handsRect->SetLocalEulerAngles({0, 0, 90});
    if (dimed) dimed->SetActive(false);
    Say("TUTORIAL_MAP_NEXT_STAGE");
    // The hole lets the tap through to the restaurant.
    if (focus) focus->Focus(*local, FOCUS_SIZE);
}

void WorldMapTutorialView::Done() {
    Unsay();
    LeaveMap();
    HandHome();
    Finish();
}

void WorldMapTutorialView::LeaveMap() {
    if (focus) focus->Hide();
    if (dimed) dimed->SetActive(true);
}

void WorldMapTutorialView::Clear() {
    Return(_button);
    Unsay();
    LeaveMap();
    HandHome();
    Close();
}
