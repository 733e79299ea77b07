#pragma once

#include "engine/engine.h"
#include "engine/render/roster.h"
#include "ui/hud/world/screen_lists.h"

class Camera;

// Where a station's stack of food stands, which a player reads to see how much is left: the balloons over the world
// keep off it (`ClearOfTheMarks`), and so do the guide's arrow, its pointer and its hint.
class StackInSight final : public Component {
public:
    // In metres, from where it stands: half the width and the height that it takes at the least while food stands on
    // it.
    Vec3 extent{0.3f, 0.6f, 0.3f};

    void OnEnable() override;
    void OnDisable() override;

    // Where it lies on the screen, with what is stacked on it, in pixels from the bottom left; empty with nothing on
    // it.
    Rect OnScreen(const Camera& camera);
    // Where the stacks that hold food lie on the screen.
    static const std::vector<Rect>& AllOnScreen(const Camera& camera);

private:
    RosterSlot _slot;
    DrawnParts _stacked;
};
