/*
 * Drives the map's camera in two ways: frame by frame from drags, pinches and the wheel, and by
 * tweens that fly to a stage or ride with a vehicle. Both write the same position and orthographic
 * size, so input is blocked while a flight or a ride is on. A new flight first halts the old one.
 * The view to come back to is saved before the camera leaves it, and a later zoom-out reads it.
 * Drags and finished flights then update which stage the counters focus on.
 */
#include "game/map/world_map_control.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/tween/render_tweens.h"
#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"

namespace {

constexpr float REFERENCE_HEIGHT = 1280, CAMERA_BASE_ORTHO_SIZE = 24, CLOSEST_SIZE_RATE = 0.5f;
constexpr float CAMERA_SCROLL_SENSITIVITY = 0.4f, CAMERA_ZOOM_SENSITIVITY = 0.1f;
constexpr float DRAG_SENSITIVITY = 5, PINCH_SENSITIVITY = 10;
// Pixels that a press on a building may wander before it becomes a drag.
constexpr float CLICK_SLACK = 5;
// Each notch multiplies the size by this. On the reference screen one notch takes 24 to 20.88, and
// five reach the limit of 12.
constexpr float SIZE_PER_NOTCH = 0.87f;

}  // namespace

void WorldMapControl::OnEnable() {
    // The scale comes first because the base size and WorldMapPosInit both use it. A screen 1920
    // high gives 1.5, and so a base size of 36.
    _screenScale = static_cast<float>(Screen::Height()) / REFERENCE_HEIGHT;
    _baseOrthoSize = CAMERA_BASE_ORTHO_SIZE * _screenScale;
    // The map may have closed during a move.
    Halt();
    _isFollowing = false;
    // A camera left on a vehicle is taken back before StageMoneyCheck, which reads its local z.
    worldMapCam->transform->SetParent(transform);
    worldMapCam->orthographicSize = _baseOrthoSize;
    WorldMapPosInit(Game().StageId());
    StageMoneyCheck();
}

void WorldMapControl::WorldMapPosInit(int stageId) {
    Ref<WorldMapStage> stage = WorldMap().StageAt(stageId);
    // The fallback needs at least one stage in the list.
    if (!stage) stage = WorldMap().worldMapStages.back();
    worldMapCam->transform->SetPosition(stage->transform->Position() + CAMERA_TARGET_OFFSET * _screenScale);
}

bool WorldMapControl::IsInputBlocked() const {
    // The tween check covers the approach to a vehicle; _isFollowing covers the rest of the ride,
    // when no tween runs.
    return WorldMap().IsPopupOpen() || IsWorldMapZoom() || _isFollowing ||
           TutorialManager::IsPlayingType(ETutorialType::WorldMap);
}

void WorldMapControl::Update() {
    const Vec2 pointer = Input::PointerPosition();
    const bool isBlocked = IsInputBlocked();
    const auto fingers = std::ranges::count(Input::Touches(), false, &Touch::fromWheel);
    // The pointer is tracked all the while, so that a drag never begins with a jump.
    if (isBlocked || fingers > 1 || Input::PointerPressed()) _prevMousePos = pointer;
    if (isBlocked) return;

    if (fingers == 1 && Input::PointerHeld()) ApplyDrag(pointer);
    if (fingers == 2) ApplyPinch();
    ApplyWheel();
}

void WorldMapControl::ApplyDrag(Vec2 pointer) {
    const Vec2 moved = _prevMousePos - pointer;
    // Within the slack the previous position is kept, so small movements add up from the press
    // until they pass 5 pixels. From then on the press is no longer a click.
    if (WorldMap().isStageClick && glm::length(moved) <= CLICK_SLACK) return;
    WorldMap().isStageClick = false;
    _prevMousePos = pointer;

    const Vec3 at = worldMapCam->transform->LocalPosition();
    // The step is cut to the room left before the limits, and only a share of at most 1 is
    // applied, so the camera cannot overshoot. At x 38, a move of 10 pixels asks for 4, is cut to
    // 2, and at a delta of 0.02 moves 0.2.
    const Vec3 step{Clamp(moved.x * CAMERA_SCROLL_SENSITIVITY, CAMERA_MIN_X - at.x, CAMERA_MAX_X - at.x), 0,
                    Clamp(moved.y * CAMERA_SCROLL_SENSITIVITY, CAMERA_MIN_Z - at.z, CAMERA_MAX_Z - at.z)};
    worldMapCam->transform->SetLocalPosition(at + step * Clamp01(Time::Delta() * DRAG_SENSITIVITY));
    StageMoneyCheck();
}

void WorldMapControl::ApplyPinch() {
    const Touch &first = Input::Touches()[0], &second = Input::Touches()[1];
    const Vec2 gap = first.position - second.position;
    const float spread = glm::length(gap) - glm::length(gap - first.deltaPosition + second.deltaPosition);
    float& size = worldMapCam->orthographicSize;
    const float wanted = ClampSize(size + spread * Time::Delta() * CAMERA_ZOOM_SENSITIVITY);
    size = Lerp(size, wanted, Time::Delta() * PINCH_SENSITIVITY);
}

// As a pinch, a notch would last one frame and do next to nothing. Turning away from the player zooms in.
void WorldMapControl::ApplyWheel() {
    _pendingWheel += Input::WheelDelta();
    // A share of the pending notches is used each frame: at a delta of 0.02, one notch gives 0.2,
    // then 0.16 of the remaining 0.8. Since powers multiply, the spread-out parts add up to the
    // same zoom as a whole notch, unless the clamp cuts in.
    const float notches = _pendingWheel * Clamp01(Time::Delta() * PINCH_SENSITIVITY);
    _pendingWheel -= notches;
    worldMapCam->orthographicSize = ClampSize(worldMapCam->orthographicSize * std::pow(SIZE_PER_NOTCH, notches));
}

float WorldMapControl::ClampSize(float size) const {
    return Clamp(size, _baseOrthoSize * CLOSEST_SIZE_RATE, _baseOrthoSize);
}

void WorldMapControl::StageMoneyCheck() {
    int focus = Game().GetStageIndex();
    if (!WorldMapManager::HasWalletPerStage() && !camMoneyPosition.empty()) {
        // The search takes the first bound not below the camera's z, so the bounds must ascend.
        // With 0, 20 and 40, a z of 20 gives stage 1 and 25 gives stage 2. Past the last bound the
        // focus stays as it was.
        const auto band = std::ranges::lower_bound(camMoneyPosition, worldMapCam->transform->LocalPosition().z);
        if (band == camMoneyPosition.end()) return;
        focus = static_cast<int>(band - camMoneyPosition.begin());
    }
    if (focus != WorldMap().counters->FocusStageIndex()) WorldMap().counters->Focus(focus);
}

bool WorldMapControl::IsWorldMapZoom() const {
    return Tweens::IsTweening(worldMapCam->transform) || Tweens::IsTweening(worldMapCam);
}

void WorldMapControl::Halt() {
    Tweens::Kill(worldMapCam->transform);
    Tweens::Kill(worldMapCam);
    // Leftover notches would otherwise go on zooming once the flight is over.
    _pendingWheel = 0;
}

void WorldMapControl::RememberView() {
    // The position is kept in world space, so it still holds after the camera has changed parents.
    _prevCameraPosition = worldMapCam->transform->Position();
    _prevCameraOrthoSize = worldMapCam->orthographicSize;
}

void WorldMapControl::WorldMapZoomIn(Vec3 target, float sizeRate, float duration) {
    Halt();
    RememberView();
    Tweens::Move(worldMapCam->transform, target + CAMERA_ZOOM_OFFSET * _screenScale, duration).Linear();
    Tweens::Zoom(worldMapCam, _baseOrthoSize * sizeRate, duration).Linear();
}

void WorldMapControl::FlyTo(Vec3 position, float size, float duration) {
    Halt();
    // No drag runs during a flight, so the focus is brought up to date on landing.
    Tweens::Move(worldMapCam->transform, position, duration).Linear().OnComplete(this, [this] { StageMoneyCheck(); });
    Tweens::Zoom(worldMapCam, size, duration).Linear();
}

void WorldMapControl::FollowTargetStart(const Ref<Transform>& target, float duration, float sizeRate) {
    // A drive that follows another must not take the zoom-out that it cuts short for the player's view.
    const bool isFlying = IsWorldMapZoom();
    // Halt kills the tweens that IsWorldMapZoom looks for, so isFlying has to be read before it.
    Halt();
    if (!isFlying) RememberView();
    _isFollowing = true;
    worldMapCam->transform->SetParent(target);
    // The move is in the vehicle's space, so the offset holds while the vehicle drives on.
    Tweens::LocalMove(worldMapCam->transform, CAMERA_FOLLOW_OFFSET * _screenScale, duration).Linear();
    Tweens::Zoom(worldMapCam, _baseOrthoSize * sizeRate, duration).Linear();
}

// The flight blocks the input from here on. A flag that waited for its end would stay set if it were cut short.
void WorldMapControl::EndFollow(Vec3 target, float duration, float size) {
    _isFollowing = false;
    // The drag limits and focus bounds are measured in this parent's space.
    worldMapCam->transform->SetParent(transform);
    // Only the position is replaced. The remembered size stays, so a zoom-out after
    // FollowTargetEndZoom returns to the earlier size.
    _prevCameraPosition = target + CAMERA_TARGET_OFFSET * _screenScale;
    FlyTo(_prevCameraPosition, size, duration);
}
