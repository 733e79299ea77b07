#pragma once

#include <array>
#include <vector>

#include "engine/animation/anim_id.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/scene/transform.h"

class Animator;
class Camera;

// Which wall the door is in, as the camera sees it.
NAMED_ENUM(DoorDirection, Unknown, UpperLeft, LowerLeft, UpperRight, UpperRightForward, LowerRight);

struct CafeOpen_OnBoardingData {
    DoorDirection directionType = DoorDirection::Unknown;
    // What the main camera frames first, from the door.
    Vec3 startPos{0};
    // The player's angles while the door opens.
    Vec3 charRot{0};
    float camOrthographicSize = 0;
};

// The opening of a cafe as a flight to its door and a sweep around it.
class OnBoarding_CafeOpen : public Component {
public:
    // The camera's states, in the order of the directions.
    static constexpr std::array<AnimId, 5> SWEEPS{"UpperLeft", "LowerLeft", "UpperRight", "UpperRightForward",
                                                  "LowerRight"};

    Ref<Transform> camPivot;
    Ref<Camera> onBoardingCam;
    // Has a state for each direction, and "Idle".
    Ref<Animator> camAnim;
    // In the order of the directions.
    std::vector<CafeOpen_OnBoardingData> stageOnBoardingDataList;
    LINKS(camPivot, onBoardingCam, camAnim, stageOnBoardingDataList)

    static bool IsOnBoarding();

    // For an unknown direction the door only opens.
    Routine Co_OnStart(int curStageIdx, Vec3 doorPosition, DoorDirection doorDirType, Callback<> doorOpenAction);

private:
    struct Framing {
        Vec3 position;
        Quat rotation;
        float size;
    };

    Routine OnStartCam(Vec3 doorPosition, CafeOpen_OnBoardingData data);
    Routine OnEndCam(Framing origin);
};
