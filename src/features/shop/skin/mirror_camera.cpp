/*
 * Flips x ahead of the camera's projection each frame, and restores the plain projection when
 * disabled.
 */
#include "features/shop/skin/mirror_camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/camera.h"

void MirrorCamera::Awake() {
    _matInverse = glm::scale(Mat4(1), MIRROR_SCALE);
    if (!cam) cam = GetComponent<Camera>();
}

void MirrorCamera::LateUpdate() {
    // Without the reset, every second frame would undo the flip.
    cam->ResetProjectionMatrix();
    cam->SetProjectionMatrix(cam->ProjectionMatrix() * _matInverse);
}

void MirrorCamera::OnDisable() {
    if (cam) cam->ResetProjectionMatrix();
}
