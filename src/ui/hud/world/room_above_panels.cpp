#include "ui/hud/world/room_above_panels.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/kept_scale.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/game_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/upgrades/upgrade_pad.h"

namespace {

// In metres on the floor: what is kept in sight below the player's feet, a pad's reach with its price, and how near the
// guide's target must be for the sheet to make room for it too.
constexpr float BELOW_THE_FEET = 1.8f, TARGET_REACH = 9;
// In metres: the player's height, which stays clear of the top bar however much room a sheet wants.
constexpr float PLAYER_HEIGHT = 2.6f;
// Seconds in which the world goes most of the way to its new place.
constexpr float EASE_SECONDS = 0.12f;

// The top of a sheet's window: the highest of the shown children of its root, whose dim is hidden.
float TopOf(const Ref<GameObject>& root) {
    float top = 0;
    if (!root || !root->ActiveInHierarchy()) return top;
    for (Transform* child : root->transform->Children()) {
        if (!child->gameObject->ActiveSelf()) continue;
        for (const Vec3& corner : RectOf(*child->gameObject)->WorldCorners()) top = glm::max(top, corner.y);
    }
    return top;
}

// Pixels on screen for each metre along the camera's up.
float PixelsPerMetre(const Camera& camera) { return camera.PixelSize().y / (2 * OrthographicHalfHeight(camera)); }

// Where the facility whose grade the upgrade popup offers is drawn, with the lift and the move that the view has now;
// empty while the popup is shut.
HudClearance::ScreenBox FacilityOnScreen(const Camera& camera) {
    HudClearance::ScreenBox box;
    if (!Singletons::uiManager()) return box;
    const Ref<UpgradeObjectView>& popup = Hud().upgradeObjectView;
    if (!popup || !popup->panel->ActiveSelf() || !popup->ShownPad()) return box;
    const Ref<Transform> facility = popup->ShownPad()->FacilityTransform();
    if (!facility) return box;
    for (const Ref<MeshRenderer>& model : facility->GetComponentsInChildren<MeshRenderer>()) {
        if (!model->gameObject->ActiveInHierarchy()) continue;
        const Bounds bounds = model->WorldBounds();
        box.AddCorners(camera, bounds.min, bounds.max);
    }
    return box;
}

}  // namespace

float RoomAbovePanels::SheetsTop() {
    if (!Singletons::uiManager()) return 0;
    UIManager& hud = Hud();
    float top = 0;
    for (const Ref<GameObject>& panel : hud.upgradePanels) top = glm::max(top, TopOf(panel));
    if (hud.upgradeObjectView) top = glm::max(top, TopOf(hud.upgradeObjectView->panel));
    return top;
}

void RoomAbovePanels::LateUpdate() {
    if (!Singletons::gameManager() || !Singletons::followCamera() || !Game().curPlayer) return;
    const float sheetsTop = SheetsTop();
    const Vec2 goal = sheetsTop > 0 ? Needed(sheetsTop) : Vec2(0);
    Vec2 moved{_lift, _across};
    moved += (goal - moved) * (1 - std::exp(-Time::UnscaledDelta() / EASE_SECONDS));
    if (glm::all(glm::lessThan(glm::abs(goal - moved), Vec2(0.5f)))) moved = goal;
    Apply(moved);
}

Vec2 RoomAbovePanels::Needed(float sheetsTop) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !GameCamera().following) return {_lift, _across};
    const float pixels = PixelsPerMetre(*camera);
    const Vec2 screen = camera->PixelSize();
    const float bar = HudClearance::TopBarLine(screen);
    // Where things are drawn without the lift.
    const auto unlifted = [&](Vec3 place) { return camera->WorldToScreenPoint(place).y - _lift; };
    const Vec3 feet = CurPlayer().transform->Position();
    const Vec3 toward = Normalized(Vec3(camera->transform->Up().x, 0, camera->transform->Up().z));
    float lowest = unlifted(feet - toward * BELOW_THE_FEET);
    if (const Ref<GuideArrow> arrow = Singletons::guideManager() ? Guides().Arrow() : Ref<GuideArrow>();
        arrow && arrow->gameObject->ActiveInHierarchy() && Distance(arrow->transform->Position(), feet) < TARGET_REACH)
        lowest = glm::min(lowest, unlifted(arrow->transform->Position() - toward * BELOW_THE_FEET));
    float highest = bar - PLAYER_HEIGHT * pixels - unlifted(feet);
    float across = 0;
    if (const HudClearance::ScreenBox facility = FacilityOnScreen(*camera); !facility.IsEmpty()) {
        const Vec2 low = facility.low - Vec2(_across, _lift), high = facility.high - Vec2(_across, _lift);
        lowest = glm::min(lowest, low.y);
        highest = glm::min(highest, bar - high.y);
        // In from the sides as far as it fits between them, the player staying on the screen.
        const float edge = HudClearance::EDGE_MARGIN * HudClearance::Scale(screen);
        const float player = camera->WorldToScreenPoint(feet).x - _across;
        if (high.x - low.x <= screen.x - 2 * edge)
            across = glm::max(0.0f, edge - low.x) + glm::min(0.0f, screen.x - edge - high.x);
        across = glm::clamp(across, edge - player, screen.x - edge - player);
    }
    return {glm::clamp(sheetsTop - lowest, 0.0f, glm::max(0.0f, highest)), across};
}

void RoomAbovePanels::Apply(Vec2 moved) {
    _lift = moved.x;
    _across = moved.y;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Singletons::followCamera()) return;
    FollowCamera& rig = GameCamera();
    // A stage switch or a visit has set the offset anew: the lift starts again from there.
    if (rig.GetOffsetPosition() != _left) _added = Vec3(0);
    const Vec3 added =
        -(camera->transform->Up() * _lift + camera->transform->Right() * _across) / PixelsPerMetre(*camera);
    rig.ChangeOffsetPosition(rig.GetOffsetPosition() - _added + added);
    _added = added;
    _left = rig.GetOffsetPosition();
}
