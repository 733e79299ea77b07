#pragma once

#include "engine/scene/transform.h"

// Takes the camera's rotation once, a frame after each time that it is enabled.
class FollowCameraAngle : public Component {
public:
    void OnEnable() override { StartRoutine(Align()); }

private:
    Routine Align();
};
