#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "engine/render/camera_view.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

enum class CameraClear {
    SolidColor,
    DepthOnly,  // Draws over the cameras before it.
};

// Looks along its object's forward axis. Enabled cameras draw in order of `depth`, lowest first.
// Screen points are pixels and viewport points 0 to 1, both from the bottom left; their z is the distance ahead.
class Camera : public Component {
public:
    bool isMain = false;
    bool orthographic = true;
    float orthographicSize = 5;  // Half the height of the view.
    // How many times as high and wide as `orthographicSize` says an orthographic view is drawn.
    float widening = 1;
    float fieldOfView = 60;  // Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 300;
    float depth = 0;
    uint32_t cullingMask = ~0u;  // One bit for each layer that it sees.
    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor{0.56f, 0.80f, 0.95f, 1};
    RenderTexturePtr targetTexture;  // Drawn into instead of the screen.

    // The enabled camera that is marked `isMain`, if any.
    static Ref<Camera> Main();

    void OnEnable() override;
    void OnDisable() override;

    Vec2 PixelSize() const;
    float Aspect() const;
    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 CullingMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
    // A projection that mirrors the picture is drawn with the right faces showing.
    void SetProjectionMatrix(const Mat4& projection) {
        _customProjection = projection;
        _view.reset();
    }
    void ResetProjectionMatrix() {
        _customProjection.reset();
        _view.reset();
    }

    // The view and projection as they stand now, taken again only once the camera has moved or its lens or the size of
    // what it draws into has changed.
    const CameraView& View() const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    // Draws into `targetTexture` at once, even while disabled.
    void Render();

private:
    // What `_view` was taken for.
    struct Lens {
        Mat4 pose{0};
        // The transform's count of world changes when the pose was taken.
        uint64_t poseChanges = 0;
        Vec2 pixels{0};
        float fieldOfView = 0, nearClipPlane = 0, farClipPlane = 0, orthographicSize = 0, widening = 0;
        bool orthographic = false;
    };
    bool HasLens(const Lens& lens) const;

    std::optional<Mat4> _customProjection;
    RosterSlot _slot;
    mutable Lens _viewLens;
    mutable std::optional<CameraView> _view;
};
