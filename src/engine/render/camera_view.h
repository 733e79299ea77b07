#pragma once

#include <utility>

#include "engine/core/math.h"

class Camera;

// A camera's view and projection as they stand, taken once to place many points: each lands where the camera's own
// WorldToViewportPoint and WorldToScreenPoint put it.
class CameraView {
public:
    explicit CameraView(const Camera& camera);

    Vec3 ViewportPoint(Vec3 world) const;
    Vec3 ScreenPoint(Vec3 world) const { return ViewportPoint(world) * _pixels; }
    // The least and the greatest screen point of the eight corners of a box in the world: from `low` to `high` along
    // the axes of `pose`, then moved by `shift` in the world.
    std::pair<Vec2, Vec2> BoxOnScreen(Vec3 low, Vec3 high, const Mat4& pose, Vec3 shift) const;

private:
    Mat4 _view, _projection;
    Vec3 _pixels;
};
