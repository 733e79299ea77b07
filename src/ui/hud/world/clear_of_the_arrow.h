#pragma once

#include <vector>

#include "engine/engine.h"

class Camera;
class Collider;
class Graphic;

// Slides a sign that stands up over a facility up or down the screen, the shorter way, while it would lie over the
// arrow that offers the facility another style or over the words under it: a full machine's "MAX" over "Change style"
// read as "C MAX e style". Where it keeps off the pads, it slides clear of their prices and pictures as well, as the
// arrow itself does: over the counter's upgrade pad, it hid the price's first figure. It glides there, and back once
// what it keeps off is gone.
class ClearOfTheArrow : public Component {
public:
    // What moves: the sign's canvas, under this object, which faces the camera.
    Ref<Transform> moved;
    // The arrow, which shows while the chef is near; none for the arrow itself.
    Ref<GameObject> arrow;
    // Whether it keeps off the pads' faces and the ad spots' tags too.
    bool keepsOffThePads = false;
    // What takes the taps on it, on this object, if anything: it goes with what is drawn.
    Ref<Collider> tapped;
    LINKS(moved)

    void LateUpdate() override;
    void OnDisable() override;

private:
    // In pixels, the gap kept from the arrow; in metres a second, how fast it glides.
    static constexpr float GAP = 3, SPEED = 4;

    // In metres up the screen: how far it must be from its place to lie clear of the arrow.
    float Wanted(const Camera& camera);
    void MoveTo(float shift);

    bool _found = false;
    std::vector<Ref<Graphic>> _drawn, _arrowDrawn;
    // Kept between frames, so that a frame allocates nothing.
    std::vector<Rect> _kept;
    std::vector<float> _shifts;
    Vec3 _home{0}, _tappedHome{0};
    float _shift = 0;
};
