#pragma once

#include "engine/scene/transform.h"

class Camera;

// Moves the map's camera, which is its child: under the player's fingers, in on a stage, and along with a vehicle.
class WorldMapControl : public Component {
public:
    // The share of the full view that a stage or a vehicle is seen at, and how long the camera takes to get there.
    static constexpr float CLOSE_UP = 0.75f, MOVE_SECONDS = 0.5f;
    // From a stage when zoomed in on it and in the usual view, and from a vehicle in that vehicle's space. They hold
    // for the reference screen, and grow with its height.
    static constexpr Vec3 CAMERA_ZOOM_OFFSET{0, 50, -55}, CAMERA_TARGET_OFFSET{0, 50, -45};
    static constexpr Vec3 CAMERA_FOLLOW_OFFSET{-42, 50, -26};
    static constexpr float CAMERA_MIN_X = -20, CAMERA_MAX_X = 40, CAMERA_MIN_Z = -45, CAMERA_MAX_Z = 100;

    Ref<Camera> worldMapCam;
    LINKS(worldMapCam)
    // For each stage, the camera's local z up to which it has the focus.
    std::vector<float> camMoneyPosition;

    void OnEnable() override;
    void Update() override;

    // An unknown stage counts as the last.
    void WorldMapPosInit(int stageId);
    void StageMoneyCheck();

    // While the camera flies.
    bool IsWorldMapZoom() const;
    void WorldMapZoomIn(Vec3 target, float sizeRate, float duration);
    void WorldMapZoomOut(float duration) { FlyTo(_prevCameraPosition, _prevCameraOrthoSize, duration); }
    void FollowTargetStart(const Ref<Transform>& target, float duration, float sizeRate);
    // After either, a zoom-out stays over the target.
    void FollowTargetEnd(Vec3 target, float duration) { EndFollow(target, duration, _prevCameraOrthoSize); }
    void FollowTargetEndZoom(Vec3 target, float duration, float sizeRate) {
        EndFollow(target, duration, _baseOrthoSize * sizeRate);
    }

private:
    bool IsInputBlocked() const;
    void ApplyDrag(Vec2 pointer);
    void ApplyPinch();
    void ApplyWheel();
    float ClampSize(float size) const;
    void RememberView();
    void Halt();
    void FlyTo(Vec3 position, float size, float duration);
    void EndFollow(Vec3 target, float duration, float size);

    Vec2 _prevMousePos{0};
    Vec3 _prevCameraPosition{0};
    float _prevCameraOrthoSize = 0, _baseOrthoSize = 0;
    // The screen's height over the reference height.
    float _screenScale = 1;
    // Notches of the wheel that have not taken effect yet.
    float _pendingWheel = 0;
    bool _isFollowing = false;
};
