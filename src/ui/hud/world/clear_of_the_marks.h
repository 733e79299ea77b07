#pragma once

#include <vector>

#include "engine/engine.h"
#include "ui/hud/world/screen_lists.h"

class Camera;
class SpriteRenderer;

// Moves a balloon that stands up over the world aside on the screen, or higher, while it would lie over a station's
// mark on the floor, its stack of food, a pad's icon and price or an ad spot's tag: a guest's order over a counter that
// is worked from the side away from the camera would cover the spots behind it where the chef puts the food down and
// sells, and the stock that he reads there, and one over a pad would read as part of its price. It goes the shortest
// way that clears them, stays clear of the HUD, and glides there rather than jump.
class ClearOfTheMarks : public Component {
public:
    // What moves: the balloon's pictures, under this object, which faces the camera.
    Ref<Transform> moved;
    LINKS(moved)

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float STEP = 0.2f, FURTHEST = 2.4f, SPEED = 8;

    // Where the balloon lies on the screen with that shift.
    Rect OnScreenAt(const Camera& camera, Vec2 shift) const;
    bool IsClearAt(const Camera& camera, Vec2 shift, const std::vector<Rect>& kept) const;
    // Whether the balloon, at `balloon` on the screen with that shift, is clear there.
    static bool IsClear(const Rect& balloon, Vec2 shift, const std::vector<Rect>& kept);
    // What the balloons keep off, on the screen: the stations' marks, their stacks, the pads' faces and the ad spots'
    // tags.
    static const std::vector<Rect>& KeptOff(const Camera& camera);
    // Where it would stand clear; `home` is where it lies in its own place.
    Vec2 Wanted(const Camera& camera, Rect& home) const;
    void MoveTo(Vec2 shift);

    bool _found = false;
    std::vector<Ref<SpriteRenderer>> _pictures;
    std::optional<Vec3> _home;
    Vec2 _shift{0}, _wanted{0};
    FarOffTheScreen _farOff;
};
