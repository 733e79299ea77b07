#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "framework/collections/custom_queue.h"
#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "world/player/camera/my_camera.h"

// One visit of the camera: `Focus(door, {.goTime = 0.5f, .completeAction = {this, [this] { Open(); }}})`.
struct FocusInfo {
    // Zero stands for the rig's usual offset, and for its usual size.
    Vec3 targetOffset{0};
    // In metres along the floor towards the camera, on top of the offset: the target shows that much higher up the
    // screen whichever way the camera faces, as above a sheet at the foot of the screen.
    float towardTheCamera = 0;
    // Whether the camera flies back to the player when this is the last visit in the queue.
    bool isBack = true;
    float size = 0;
    float goTime = 0.3f, focusTime = 0.7f, backTime = 0.3f;
    // Before this visit, and before the next one.
    float delay = 0, nextDelay = 0;
    // Whether the camera stays where it is, and the actions run at once, when it already shows the target well clear
    // of the HUD: a visit to what the player has in view only takes the chef from him.
    bool unlessShown = false;
    // At take-off, on arrival, at the start of the flight back, and at the end of the hold. The last runs again when
    // the camera is back at the player.
    Callback<> goAction{}, focusAction{}, backAction{}, completeAction{};
    Ref<Transform> targetTransform{};
};

// Keeps the camera on the player, and sends it on queued visits whenever nothing covers the world. It shares its
// object with the rig and the camera.
class FollowCamera : public MonoSingleton<FollowCamera> {
public:
    // Full-screen views disable it while they show.
    Ref<Camera> camera;
    Ref<MyCamera> myCamera;
    LINKS(camera, myCamera)

    // Off while the opening cut-scene drives the camera.
    bool isFollowingMode = true;
    // Off during visits and during a stage switch.
    bool following = true;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void Focus(const Ref<Transform>& target, FocusInfo info = {});
    void Focus(const std::vector<Ref<Transform>>& targets, const FocusInfo& info = {});
    // Ahead of those that wait, so a list is visited from its end.
    void FocusFirst(const Ref<Transform>& target, FocusInfo info = {});
    void FocusFirst(const std::vector<Ref<Transform>>& targets, const FocusInfo& info = {});
    // A visit that the game makes by itself, to what the player did not ask to see: it joins the queue only once the
    // rule for what takes the world from the chef lets it (`PlayerAttention::MayOfferByItself`), unless the
    // target has gone or `stillMeant` says that it no longer matters by then.
    void FocusByItself(const Ref<Transform>& target, FocusInfo info = {}, std::function<bool()> stillMeant = {});
    // Straight back to the player from what a visit that does not fly back left the camera on, without waiting for a
    // screen to close or for the stick to be let go: he may be walking on already. Queued behind a visit under way.
    void ComeBack();
    bool ExistWait() const { return _waitFocusInfo.Count() > 0; }
    bool IsFocusing() const { return ExistWait() || !following; }
    // The player can neither walk nor set zones off.
    bool IsAway() const { return isFollowingMode && !following; }
    // Away, and neither flying to the player nor on a visit that flies back which he has steered through: that one is
    // coming back to him.
    bool HoldsThePlayer() const;
    // The gate for visits and popups: no flight, cut-scene, tutorial, popup, panel or map.
    bool EnableFocus() const;
    bool IsLerp() const { return _isLerp; }

    const Ref<Transform>& TargetTransform() const { return _targetTransform; }
    // Whether the rig is on the player, whom alone the framing beside the side columns slides for: a visit that does
    // not fly back leaves it on what it visited.
    bool FramesThePlayer() const;
    // An empty target puts the previous one back.
    void SetTargetTransform(const Ref<Transform>& target);
    // Turns the rig to a stage's yaw and puts it on the player.
    void Set(int rotationY);
    // Place the rig at once.
    void MoveCamera();
    void MoveCamera(Vec3 targetPosition) { myCamera->MoveCamera(targetPosition); }
    // Along the floor towards the camera, as it faces now.
    Vec3 TowardTheCamera(float metres) const;
    Vec3 GetCamPosForTargetFocus() const;
    Vec3 GetCamPosForTargetFocus(Vec3 position) const { return myCamera->GetCamPosForTargetFocus(position); }
    Vec2 ChangeWorldToScreen(Vec3 position) const;

    Vec3 GetRotation() const { return transform->EulerAngles(); }
    Vec3 GetLocalRotation() const { return transform->LocalEulerAngles(); }
    // 45 or 135 outside a cut-scene.
    int GetRotationY() const { return RoundToInt(GetLocalRotation().y); }

    void ChangeAngleY(float y) { myCamera->cameraAngle.y = y; }
    void ChangeAngle(Vec3 angle) { myCamera->cameraAngle = angle; }
    void ChangeDistance(float distance) { myCamera->cameraDistance = distance; }
    void ChangeOffsetPosition(Vec3 offset) { myCamera->cameraOffsetPosition = offset; }
    void ChangeOriginOffsetPosition() { ChangeOffsetPosition(GetOriginOffsetPosition()); }
    void ChangeOffsetPositionForce(Vec3 offset, float time) { myCamera->SetCameraOffsetPositionForce(offset, time); }
    void ChangeOriginOffsetPositionForce(float time) { ChangeOffsetPositionForce(GetOriginOffsetPosition(), time); }
    void ChangeSizeForce(float size, float time) { myCamera->SetCameraSize(size, time); }
    void ChangeOriginSizeForce(float time) { ChangeSizeForce(GetOriginSize(), time); }
    // The size that the next flight ends at.
    void ChangeSize(float size) { myCamera->cameraSize = size; }
    void ChangeOriginSize() { ChangeSize(GetOriginSize()); }
    float GetSize() const { return myCamera->cameraSize; }
    float GetDistance() const { return myCamera->cameraDistance; }
    Vec3 GetOffsetPosition() const { return myCamera->cameraOffsetPosition; }
    static float GetOriginSize() { return MyCamera::ORIGIN_OFFSET_SIZE; }
    static Vec3 GetOriginOffsetPosition() { return MyCamera::ORIGIN_OFFSET_POSITION; }

private:
    bool CanTakeOff() const;
    // Nobody has steered for a moment: a visit waits for that, whoever queued it.
    bool IsLetGo() const;
    // Whether the camera shows the target well clear of the HUD, for a visit marked so or for any while it is away on
    // the visits of a batch.
    bool ShowsAlready(const FocusInfo& info, bool isAway = false) const;
    // Whether the player's figure shows between the top bar and the banner.
    bool IsInSight(const Ref<Transform>& player) const;
    // How a visit shows its target: moved off it and at a size.
    struct Sight {
        Vec3 shift;
        float size;
        bool withHim;
    };
    // How far a visit moves the rig off its target, as little as takes, to show the player beside it while both fit
    // clear of the top bar, the banner and the screen's edges, and he clear of the buttons where he can be; and how far
    // a closer look than the usual draws back for that.
    Sight InSightOfThePlayer(const FocusInfo& info) const;
    // The same at one size; none where he cannot be shown so.
    std::optional<Vec3> InSightAt(const FocusInfo& info, float size) const;
    // Whether the player has steered since the visits began, for one that would take the camera from him.
    bool IsCutShort(const FocusInfo& info) const;
    bool IsSteeredSinceTheBatch() const;
    bool CanGoOn() const;
    Routine FocusDequeue();
    Routine RunBatch();
    Routine IFocusOneWay(FocusInfo info, float nextDelay);
    Routine WaitToFocusByItself(Ref<Transform> target, FocusInfo info, std::function<bool()> stillMeant);

    CustomQueue<FocusInfo> _waitFocusInfo;
    Ref<Transform> _targetTransform, _prevTransform;
    bool _isLerp = false;
    double _steeredAt = -1e9, _batchFrom = 0;
    // The visit under way flies back, and gives way to a player who steers.
    bool _mayBeCutShort = false;
};

// Throws outside the game scene.
inline FollowCamera& GameCamera() { return *Singletons::followCamera(); }
