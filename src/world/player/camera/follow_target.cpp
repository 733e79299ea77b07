#include "world/player/camera/follow_target.h"

#include "engine/render/camera.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/player.h"

namespace {

// Of the screen's height, kept clear on every side.
constexpr float SCREEN_MARGIN = 0.025f;

// How far a span from `low` to `high` must move to lie between the margins, or to be centred where it cannot.
float ShiftInside(float low, float high, float margin, float size) {
    if (high - low > size - 2 * margin) return size / 2 - (low + high) / 2;
    if (low < margin) return margin - low;
    if (high > size - margin) return size - margin - high;
    return 0;
}

}  // namespace

void FollowTarget::LateUpdate() {
    constexpr int TURNED_YAW = 135;
    const Vec3 TURNED_OFFSET{0, 0, 2};
    if (!targetTransform && Singletons::gameManager() && Game().curPlayer) targetTransform = CurPlayer().transform;
    if (!targetTransform) return;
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
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const float x : {boxMin.x, boxMax.x}) {
        for (const float y : {boxMin.y, boxMax.y}) {
            const Vec2 corner = camera->WorldToScreenPoint(position + transform->Right() * x + transform->Up() * y);
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    const Vec2 size = camera->PixelSize();
    const float margin = SCREEN_MARGIN * size.y;
    const Vec2 shift{ShiftInside(low.x, high.x, margin, size.x), ShiftInside(low.y, high.y, margin, size.y)};
    if (shift == Vec2(0)) return;
    const Vec3 screen = camera->WorldToScreenPoint(position);
    transform->SetPosition(camera->ScreenToWorldPoint(screen + Vec3(shift, 0)));
}
