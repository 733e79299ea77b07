/*
 * Swings the follow camera itself in to a close-up of the player, opens the door for the
 * celebration, then swings back out. Swing drives offset, angle and zoom both ways, while
 * following and the player's agent stay off so that neither works against it. The per-run closeUp
 * flag covers the whole sequence.
 */
#include "world/player/cut_scenes/on_boarding_cafe_open_new_cam.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/transform_extensions.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/player.h"
#include "world/player/skins/skin_manager.h"

namespace {

const Vec3 ONBOARDING_CAMERA_OFFSETPOSITION{0, 0, 0}, ONBOARDING_CAMERA_ANGLE{20, 20, 0};
constexpr float ONBOARDING_CAMERA_SIZE = 4.5f;
constexpr float WAY_IN_SECONDS = 1, WAY_OUT_SECONDS = 2;
// The zoom ends a little before the swing does, and the camera leaves a little before the player has finished.
constexpr float ZOOM_SHARE = 0.9f, CELEBRATION_SHARE = 0.8f;

}  // namespace

bool OnBoarding_CafeOpen_NewCam::IsOnBoarding() { return PerRun<CafeOpening::Running>().closeUp; }

Routine OnBoarding_CafeOpen_NewCam::Co_OnStart(int curStageIdx, Callback<> doorOpenAction, int targetAngle) {
    FollowCamera& camera = GameCamera();
    Framing origin{camera.GetOffsetPosition(), camera.myCamera->cameraAngle, camera.camera->orthographicSize};
    const Framing closeUp{ONBOARDING_CAMERA_OFFSETPOSITION, ONBOARDING_CAMERA_ANGLE, ONBOARDING_CAMERA_SIZE};
    PerRun<CafeOpening::Running>().closeUp = true;
    camera.isFollowingMode = false;
    CurPlayer().thisAgent->SetEnabled(false);
    co_await Swing(origin, closeUp, WAY_IN_SECONDS);

    doorOpenAction();
    const AnimId celebration = CafeOpening::PlayClothesAnimation(curStageIdx);
    // Done after the way in, so the player faces the place where the camera has come to rest.
    TransformExtensions::LookAt_OnlyYAxis(*CurPlayer().transform, *camera.transform);
    co_await WaitForSeconds(CafeOpening::CELEBRATION_SECONDS);
    Skins().ChangeSkinOnStageChange(Game().GetStageIndex(), true);
    co_await CafeOpening::WaitForState(CurPlayer().thisAnimator, celebration, CELEBRATION_SHARE);

    // The rest of the saved framing is kept: from an angle of {40, 30, 0} and a targetAngle of 90,
    // the way out ends at {40, 90, 0}.
    origin.angle.y = static_cast<float>(targetAngle);
    co_await Swing(closeUp, origin, WAY_OUT_SECONDS);
    CurPlayer().thisAgent->SetEnabled(true);
    camera.isFollowingMode = true;
    PerRun<CafeOpening::Running>().closeUp = false;
}

Routine OnBoarding_CafeOpen_NewCam::Swing(Framing from, Framing to, float seconds) {
    // Not awaited: it takes 0.9 s of the 1 s way in and 1.8 s of the 2 s way out, so it is done
    // when the swing finishes.
    Tweens::Zoom(GameCamera().camera, to.size, seconds * ZOOM_SHARE);
    // Both framings are captured by value, as the callback runs on later frames. The angles are
    // blended as plain numbers: a yaw from 20 to 90 stands at 55 halfway. With following off,
    // MoveCamera is called here at each step.
    const Tween swing = Tweens::Progress(&GameCamera(), seconds, [from, to](float progress) {
        GameCamera().ChangeOffsetPosition(Lerp(from.offset, to.offset, progress));
        GameCamera().ChangeAngle(Lerp(from.angle, to.angle, progress));
        GameCamera().MoveCamera();
    });
    co_await swing.Finished();
}
