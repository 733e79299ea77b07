#include "world/player/camera/follow_target.h"

#include "world/player/camera/follow_camera.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/player.h"

void FollowTarget::LateUpdate() {
    constexpr int TURNED_YAW = 135;
    const Vec3 TURNED_OFFSET{0, 0, 2};
    if (!targetTransform && Singletons::gameManager() && Game().curPlayer) targetTransform = CurPlayer().transform;
    if (!targetTransform) return;
    const Vec3 offsetForAngle = GameCamera().GetRotationY() == TURNED_YAW ? TURNED_OFFSET : Vec::ZERO;
    transform->SetPosition(targetTransform->Position() + offsetPosition + offsetForAngle);
    transform->SetRotation(LookAtTheCamera::Facing());
}

void FollowTarget::ChangeTargetTransform(const Ref<Transform>& target) {
    if (target) targetTransform = target;
}
