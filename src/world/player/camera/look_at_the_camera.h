#pragma once

#include "engine/scene/transform.h"

// Keeps a balloon or label in the world turned towards the camera.
class LookAtTheCamera : public Component {
public:
    // The rotation of whatever faces the camera.
    static Quat Facing();

    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};
