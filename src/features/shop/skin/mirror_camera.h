#pragma once

#include "engine/scene/transform.h"

class Camera;

// Shows its camera's view mirrored left to right, as a mirror would. The projection is rebuilt from the camera's own
// before every picture, so a change of its size or field of view is honoured; the drawing turns the faces' winding
// round wherever a projection mirrors, so nothing goes missing, and other cameras draw as before.
class MirrorCamera : public Component {
public:
    // The scale that flips x.
    static constexpr Vec3 MIRROR_SCALE{-1, 1, 1};

    Ref<Camera> cam;

    void Awake() override;
    // After everything has moved, before the picture is taken.
    void LateUpdate() override;
    void OnDisable() override;

private:
    Mat4 _matInverse{1};
};
