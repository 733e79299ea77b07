#pragma once

#include "engine/core/event.h"
#include "engine/scene/transform.h"

// The opening of a cafe as a close-up on the player, which ends with the camera at the stage's own yaw.
class OnBoarding_CafeOpen_NewCam : public Component {
public:
    static bool IsOnBoarding();

    Routine Co_OnStart(int curStageIdx, Callback<> doorOpenAction, int targetAngle);

private:
    struct Framing {
        Vec3 offset, angle;
        float size;
    };

    Routine Swing(Framing from, Framing to, float seconds);
};
