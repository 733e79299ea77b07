#pragma once

#include "engine/engine.h"

// While a sheet lies over the foot of the screen, as the upgrade panels and the upgrade popup do, lifts the world so
// that what the player stands on, and what the guide's arrow points at nearby, show above the sheet: a panel opened by
// standing somewhere must not hide that place, nor the next one to go to. The facility whose grade the upgrade popup
// offers shows above it too, and in from the screen's sides, the view moving as little as that takes: the popup opens
// where the player paid for the grade, beside the facility, and a flight to frame it there threw the world aside. The
// lift is undone when the sheets close.
class RoomAbovePanels : public Component {
public:
    void LateUpdate() override;

    // In pixels: how far the world is lifted now, and how far it is moved right.
    float Lift() const { return _lift; }
    float Across() const { return _across; }
    // The height on screen, in pixels from the bottom, up to which open sheets cover it; zero when none is open.
    static float SheetsTop();

private:
    // In pixels, from where the world would be drawn without the lift: up, and right.
    Vec2 Needed(float sheetsTop) const;
    void Apply(Vec2 moved);

    float _lift = 0, _across = 0;
    // What this has added to the camera's offset, and the offset as it left it, to notice another's change.
    Vec3 _added{0}, _left{0};
};
