#include "world/zones/pad_face.h"

#include "engine/render/camera.h"

void PadFace::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float yaw = camera->transform->EulerAngles().y;
    if (std::exchange(_yaw, yaw) != yaw) transform->SetEulerAngles({90, yaw, 0});
}
