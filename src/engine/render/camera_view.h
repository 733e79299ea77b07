#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"

class Camera;

// A camera's view and projection as they stand, taken once to place many points: each lands where the camera's own
// WorldToViewportPoint and WorldToScreenPoint put it.
class CameraView {
public:
    explicit CameraView(const Camera& camera, uint64_t serial = 0);

    // Differs from every other view that a camera's View() has given in this run; 0 for one made on its own. What is
    // worked out from a view stands for as long as the camera gives the same one.
    uint64_t Serial() const { return _serial; }

    Vec3 ViewportPoint(Vec3 world) const;
    Vec3 ScreenPoint(Vec3 world) const { return ViewportPoint(world) * _pixels; }
    // The least and the greatest screen point of the eight corners of a box in the world: from `low` to `high` along
    // the axes of `pose`, then moved by `shift` in the world.
    std::pair<Vec2, Vec2> BoxOnScreen(Vec3 low, Vec3 high, const Mat4& pose, Vec3 shift) const;
    // The same for a box along the world's axes, as a mesh's world bounds are: what the above gives with no pose and no
    // shift, without asking whether they are none.
    std::pair<Vec2, Vec2> BoxOnScreen(Vec3 low, Vec3 high) const;

private:
    // A box seen by an upright camera, along the world's axes with finite corners where `posed` is none.
    std::pair<Vec2, Vec2> UprightBoxOnScreen(Vec3 low, Vec3 high, const Mat4* posed, Vec3 shift) const;

    Mat4 _view, _projection;
    Vec3 _pixels;
    uint64_t _serial;
    // The projection is a perspective or a centred orthographic one, whose clip x and y each come from one coordinate
    // of the view alone, and w from its depth.
    bool _isUpright;
};
