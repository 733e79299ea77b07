/*
 * Rebuilds the object's pose from its target every frame, then corrects it in screen space if it
 * has a box. The corners of that box run along the object's own right and up, so the facing has to
 * be set before they are projected. Since the position starts again from the target each time, one
 * frame's correction never adds to the last.
 */
#include "world/player/camera/follow_target.h"

#include "engine/render/camera.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/player.h"

namespace {

// How far a span from `low` to `high` must move to lie between the margins, or to be centred between them where it
// cannot.
float ShiftInside(float low, float high, float lowMargin, float highMargin, float size) {
    // With a size of 1000 and margins of 100 and 50, a span from 0 to 900 is wider than the 850
    // between them. Its middle, 450, goes to 525, so it moves by 75 and overhangs both margins
    // equally.
    if (high - low > size - lowMargin - highMargin) return (size + lowMargin - highMargin) / 2 - (low + high) / 2;
    if (low < lowMargin) return lowMargin - low;
    if (high > size - highMargin) return size - highMargin - high;
    return 0;
}

}  // namespace

void FollowTarget::LateUpdate() {
    constexpr int TURNED_YAW = 135;
    const Vec3 TURNED_OFFSET{0, 0, 2};
    // The player is only the fallback while no target is set, so one given earlier is kept.
    if (!targetTransform && Singletons::gameManager() && Game().curPlayer) targetTransform = CurPlayer().transform;
    if (!targetTransform) return;
    // At this yaw the default offset's x of -1 and z of -1 become -1 and 1, a quarter turn that
    // matches the camera's own from 45 to 135.
    const Vec3 offsetForAngle = GameCamera().GetRotationY() == TURNED_YAW ? TURNED_OFFSET : Vec::ZERO;
    transform->SetPosition(targetTransform->Position() + offsetPosition + offsetForAngle);
    transform->SetRotation(LookAtTheCamera::Facing());
    if (boxMin != boxMax) KeepOnScreen();
}

void FollowTarget::ChangeTargetTransform(const Ref<Transform>& target) {
    if (target) targetTransform = target;
}

void FollowTarget::KeepOnScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 position = transform->Position();
    HudClearance::ScreenBox box;
    for (const float x : {boxMin.x, boxMax.x}) {
        for (const float y : {boxMin.y, boxMax.y})
            box.Add(camera->WorldToScreenPoint(position + transform->Right() * x + transform->Up() * y));
    }
    const auto [low, high] = box;
    const Vec2 size = camera->PixelSize();
    const float edge = HudClearance::EDGE_MARGIN * HudClearance::Scale(size);
    // Above the banner while it shows, which the balloons beside the chef went under as he walked down the screen.
    const float foot = glm::max(edge, HudClearance::BannerLine(size));
    // The top bar's line is measured from the bottom of the screen, so it is taken from the height
    // to give a margin: a line at 1800 of 2000 leaves 200.
    Vec2 shift{ShiftInside(low.x, high.x, edge, edge, size.x),
               ShiftInside(low.y, high.y, foot, size.y - HudClearance::TopBarLine(size), size.y)};
    // Measured on the box as already shifted, so that this adds to the first correction instead of
    // replacing it.
    shift += HudClearance::ClearOfTheSideColumns(low + shift, high + shift);
    if (shift == Vec2(0)) return;
    // Only x and y change; the projected depth is handed back as it was.
    const Vec3 screen = camera->WorldToScreenPoint(position);
    transform->SetPosition(camera->ScreenToWorldPoint(screen + Vec3(shift, 0)));
}
