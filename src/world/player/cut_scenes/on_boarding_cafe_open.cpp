/*
 * Flies the main camera to a cafe's door, hands the view to a second camera for an animated sweep,
 * then flies that one back and returns the view. Co_OnStart runs these phases in turn, and the
 * framing that it saves before the flight is the one that OnEndCam restores. The per-run flyOver
 * flag is raised before the flight and lowered once the main camera follows again.
 */
#include "world/player/cut_scenes/on_boarding_cafe_open.h"

#include "engine/animation/animator.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/motion/anim_hash.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"

namespace {

constexpr float FLIGHT_SECONDS = 1, ZOOM_SECONDS = 0.9f, TURN_SECONDS = 0.5f;

}  // namespace

bool OnBoarding_CafeOpen::IsOnBoarding() { return PerRun<CafeOpening::Running>().flyOver; }

Routine OnBoarding_CafeOpen::Co_OnStart(int curStageIdx, Vec3 doorPosition, DoorDirection doorDirType,
                                        Callback<> doorOpenAction) {
    // A direction with no entry in the list skips the flight: the door's action still runs, and
    // the flag and the cameras are left as they were.
    const auto found = std::ranges::find(stageOnBoardingDataList, doorDirType, &CafeOpen_OnBoardingData::directionType);
    if (found == stageOnBoardingDataList.end()) {
        doorOpenAction();
        co_return;
    }
    const CafeOpen_OnBoardingData data = *found;
    const Ref<Camera> mainCam = GameCamera().camera;
    // Saved before OnStartCam moves and zooms the main camera, as the way back ends here.
    const Framing origin{mainCam->transform->Position(), mainCam->transform->Rotation(), mainCam->orthographicSize};
    PerRun<CafeOpening::Running>().flyOver = true;
    co_await OnStartCam(doorPosition, data);

    doorOpenAction();
    // Unknown comes first in the enum, so the index is one less: LowerLeft is 2 and takes
    // SWEEPS[1].
    const AnimId sweep = SWEEPS.at(ToInt(doorDirType) - 1);
    camAnim->SetEnabled(true);
    camAnim->Play(sweep);
    CafeOpening::PlayClothesAnimation(curStageIdx);
    // Not awaited: the player turns while the celebration and the sweep are already running.
    Tweens::LocalRotate(CurPlayer().transform, data.charRot, TURN_SECONDS);
    co_await WaitForSeconds(CafeOpening::CELEBRATION_SECONDS);
    Skins().ChangeSkinOnStageChange(Game().GetStageIndex(), true);
    co_await CafeOpening::WaitForState(camAnim, sweep, 1);

    co_await OnEndCam(origin);
    PerRun<CafeOpening::Running>().flyOver = false;
}

Routine OnBoarding_CafeOpen::OnStartCam(Vec3 doorPosition, CafeOpen_OnBoardingData data) {
    const Ref<Camera> mainCam = GameCamera().camera;
    GameCamera().isFollowingMode = false;
    // Not awaited either, but at 0.9 s it ends before the 1 s flight, so the size copied to the
    // second camera below is the final one.
    Tweens::Zoom(mainCam, data.camOrthographicSize, ZOOM_SECONDS);
    const Vec3 atDoor = GameCamera().GetCamPosForTargetFocus(doorPosition + data.startPos);
    co_await Tweens::Move(mainCam->transform, atDoor, FLIGHT_SECONDS).Finished();

    // The second camera takes over the very same view, so there is no cut.
    camPivot->SetPosition(doorPosition);
    // Only the yaw is taken, so the pivot stays upright whatever the camera's pitch.
    camPivot->SetEulerAngles({0, GameCamera().GetRotation().y, 0});
    onBoardingCam->transform->SetPosition(atDoor);
    onBoardingCam->transform->SetRotation(mainCam->transform->Rotation());
    onBoardingCam->orthographicSize = mainCam->orthographicSize;
    onBoardingCam->backgroundColor = mainCam->backgroundColor;
    onBoardingCam->cullingMask = mainCam->cullingMask;
    mainCam->SetEnabled(false);
    onBoardingCam->SetEnabled(true);
}

Routine OnBoarding_CafeOpen::OnEndCam(Framing origin) {
    const Ref<Camera> mainCam = GameCamera().camera;
    // The sweep must let go of the camera before the tweens move it. All three last equally long,
    // so waiting for the move covers the zoom and the turn.
    camAnim->SetEnabled(false);
    Tweens::Zoom(onBoardingCam, origin.size, FLIGHT_SECONDS);
    Tweens::Rotate(onBoardingCam->transform, origin.rotation, FLIGHT_SECONDS);
    co_await Tweens::Move(onBoardingCam->transform, origin.position, FLIGHT_SECONDS).Finished();

    onBoardingCam->SetEnabled(false);
    camAnim->CrossFade(AnimHash::Idle, 0);
    camAnim->Advance(0);
    // The main camera takes the framing where the second one has just arrived before it is
    // switched on, so the view does not jump.
    mainCam->orthographicSize = origin.size;
    mainCam->transform->SetPosition(origin.position);
    mainCam->SetEnabled(true);
    GameCamera().isFollowingMode = true;
}
