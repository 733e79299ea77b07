#pragma once

#include <vector>

#include "engine/engine.h"

class Camera;
class Graphic;

// Slides a sign that stands up over a facility up or down the screen, the shorter way, while it would lie over the
// arrow that offers the facility another style or over the words under it: a full machine's "MAX" over "Change style"
// read as "C MAX e style". It glides there, and back once the arrow hides.
class ClearOfTheArrow : public Component {
public:
    // What moves: the sign's canvas, under this object, which faces the camera.
    Ref<Transform> moved;
    // The arrow, which shows while the chef is near.
    Ref<GameObject> arrow;
    LINKS(moved, arrow)

    void LateUpdate() override;
    void OnDisable() override;

private:
    // In pixels, the gap kept from the arrow; in metres a second, how fast it glides.
    static constexpr float GAP = 3, SPEED = 4;

    // In metres up the screen: how far it must be from its place to lie clear of the arrow.
    float Wanted(const Camera& camera) const;
    void MoveTo(float shift);

    bool _found = false;
    std::vector<Ref<Graphic>> _drawn, _arrowDrawn;
    Vec3 _home{0};
    float _shift = 0;
};
