#include "world/player/camera/look_at_the_camera.h"

#include "world/player/camera/follow_camera.h"

Quat LookAtTheCamera::Facing() { return Euler(MyCamera::PITCH, GameCamera().GetRotation().y, 0); }

void LookAtTheCamera::LateUpdate() {
    if (Singletons::followCamera()) transform->SetRotation(Facing());
}
