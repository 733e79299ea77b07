#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "framework/lifetime/mono_singleton.h"

class Camera;

// The camera's rig: turns a target, an angle, a distance and an offset into a pose, at once or in an eased flight.
class MyCamera : public MonoSingleton<MyCamera> {
public:
    static inline const Vec3 ORIGIN_OFFSET_POSITION{0, -1.34f, 0};
    static constexpr float ORIGIN_OFFSET_SIZE = 11;
    static constexpr float PITCH = 50;

    Ref<Camera> camera;
    LINKS(camera)

    Vec3 cameraOffsetPosition = ORIGIN_OFFSET_POSITION;
    Vec3 cameraAngle{PITCH, 45, 0};
    float cameraDistance = 40, addCameraDistance = 0, addCameraHeight = 0;
    // Where the HUD's side columns leave the open part of the screen off its middle, the view of the player slides
    // along by this, apart from the offset that visits and cut-scenes set and put back. A visit to anything else frames
    // it without the slide, which is the player's alone.
    Vec3 framingShift{0};
    // The orthographic size that a flight ends at. A wide window draws the world about as large as an upright one
    // (`KeepsScaleWhenWide`), so that the chef is no smaller in it.
    float cameraSize = ORIGIN_OFFSET_SIZE;
    Curve cameraMoveCurve = Curve::EaseInOut();

    // Back to the usual offset and size, and onto the target.
    void Set(const Ref<Transform>& target);
    // The next moves with `isLerp` fly from where the rig is now.
    void BeginFlight(float seconds);
    // `slid` for the player, whose view takes the framing shift.
    void MoveCamera(const Ref<Transform>& target, bool isLerp = false, bool slid = true);
    void MoveCamera(Vec3 targetPosition);
    // One unit higher than the rig stands when it follows something at that point.
    Vec3 GetCamPosForTargetFocus(Vec3 targetPosition) const { return PoseFor(targetPosition + Vec::UP); }

    // Without a time these act at once, and nothing calls back.
    void SetCameraOffsetPositionForce(Vec3 offset, float time);
    void SetCameraSize(float size, float time = 0, Callback<> onComplete = {});
    // Where the rig stands to show a target; `slid` for the player.
    Vec3 PoseFor(Vec3 targetPosition, bool slid = true) const;

private:
    Vec3 _startPosition{0};
    float _startSize = ORIGIN_OFFSET_SIZE;
    float _lerpTime = 0.3f, _lerpValue = 0;
    Tween _offsetTween;
};
