/*
 * Every placement goes through PoseFor, which works the rig's position out from the target and the
 * public fields. A flight is begun once with BeginFlight and then advanced by one frame's time on
 * each lerping MoveCamera call. Target and fields are read afresh on each of those calls, so a
 * flight bends towards a target that walks.
 */
#include "world/player/camera/my_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"

void MyCamera::Set(const Ref<Transform>& target) {
    // The fields are reset before the move, which reads them. The angle and the base distance stay
    // as callers left them.
    addCameraDistance = 0;
    cameraOffsetPosition = ORIGIN_OFFSET_POSITION;
    cameraSize = ORIGIN_OFFSET_SIZE;
    if (camera) camera->orthographicSize = cameraSize;
    MoveCamera(target);
}

void MyCamera::BeginFlight(float seconds) {
    _startPosition = transform->Position();
    _startSize = camera->orthographicSize;
    _lerpTime = seconds;
    // Without this reset the next flight would start with the last one's elapsed time, and jump to
    // its end.
    _lerpValue = 0;
}

void MyCamera::MoveCamera(const Ref<Transform>& target, bool isLerp, bool slid) {
    const Vec3 position = PoseFor(target->Position(), slid);
    if (!isLerp) {
        transform->SetPosition(position);
        transform->SetEulerAngles(cameraAngle);
        return;
    }
    _lerpValue += Time::Delta();
    // For a flight of 0.3 seconds, 0.15 gives the curve 0.5, and anything from 0.3 on gives 1, so
    // further calls hold the end pose. A flight of zero seconds also takes the 1 and never divides
    // by zero.
    const float progress = cameraMoveCurve.Evaluate(_lerpValue < _lerpTime ? _lerpValue / _lerpTime : 1);
    transform->SetRotation(Slerp(transform->Rotation(), Euler(cameraAngle), progress));
    transform->SetPosition(Lerp(_startPosition, position, progress));
    camera->orthographicSize = Lerp(_startSize, cameraSize, progress);
}

void MyCamera::MoveCamera(Vec3 targetPosition) {
    transform->SetPosition(GetCamPosForTargetFocus(targetPosition));
    transform->SetEulerAngles(cameraAngle);
}

Vec3 MyCamera::PoseFor(Vec3 targetPosition, bool slid) const {
    // The view direction at full length, subtracted below to stand the rig behind and above. At a
    // distance of 40 and a pitch of 50 that is about 30.6 up and 25.7 along the floor.
    const Vec3 back = Euler(cameraAngle) * Vec::FORWARD * (cameraDistance + addCameraDistance);
    return targetPosition + cameraOffsetPosition + (slid ? framingShift : Vec3(0)) + Vec::UP * addCameraHeight - back;
}

void MyCamera::SetCameraOffsetPositionForce(Vec3 offset, float time) {
    // A tween still running would overwrite the new offset on its next step, even one set at once.
    _offsetTween.Kill();
    if (time > 0)
        _offsetTween = Tweens::Value(this, cameraOffsetPosition, offset, time, [this](Vec3 value) {
                           cameraOffsetPosition = value;
                       }).Linear();
    else
        cameraOffsetPosition = offset;
}

void MyCamera::SetCameraSize(float size, float time, Callback<> onComplete) {
    // Changes only what the lens shows now: `cameraSize` is untouched, and the next flight still
    // ends at that.
    Tweens::Kill(camera);
    if (time > 0)
        Tweens::Zoom(camera, size, time).OnComplete(std::move(onComplete));
    else
        camera->orthographicSize = size;
}
