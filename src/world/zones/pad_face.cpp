/*
 * Follows the main camera's yaw in LateUpdate, keeping the face pitched at 90 degrees.
 */
#include "world/zones/pad_face.h"

#include "engine/render/camera.h"

void PadFace::LateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) Turn(*camera);
}

void PadFace::Turn(const Camera& camera) {
    const float yaw = camera.transform->EulerAngles().y;
    // An empty _yaw equals no float, so the first call writes the angles; later calls write only
    // when the yaw has changed.
    if (std::exchange(_yaw, yaw) != yaw) transform->SetEulerAngles({90, yaw, 0});
}
