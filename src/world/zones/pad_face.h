#pragma once

#include "engine/engine.h"

// Keeps the writing on a pad flat on the floor and upright on the screen, however the pad and the camera are turned.
class PadFace : public Component {
public:
    void LateUpdate() override;

private:
    std::optional<float> _yaw;
};
