/*
 * Waits one frame before it copies the camera's angles, and keeps its own rotation when there is
 * no camera.
 */
#include "world/player/camera/follow_camera_angle.h"

#include "world/player/camera/follow_camera.h"

Routine FollowCameraAngle::Align() {
    co_await NextFrame();
    if (Singletons::followCamera()) transform->SetEulerAngles(GameCamera().GetRotation());
}
