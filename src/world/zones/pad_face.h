#pragma once

#include "engine/engine.h"

class Camera;

// Keeps the writing on a pad flat on the floor and upright on the screen, however the pad and the camera are turned.
class PadFace : public Component {
public:
    void LateUpdate() override;
    // Turns it for the camera at once, even while it does not show.
    void Turn(const Camera& camera);

private:
    std::optional<float> _yaw;
};
