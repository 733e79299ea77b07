#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/roster.h"
#include "ui/hud/world/screen_lists.h"

class Camera;

// Something in the world that a player watches as he plays: a guest, a worker, a table, a pile of money, the till. What
// the guide lays over the world, its arrow, the pointer beside the chef and its hint, keeps clear of the ones that
// show.
class KeptInSight final : public Component {
public:
    // In metres, half its size along its object's own axes, for a part that draws nothing of its own, as the till
    // within its counter's one mesh. Zero for all that is drawn under its object, which is what a guest, a table or a
    // pile takes up however it is posed, seated or stacked.
    Vec3 extent{0};
    // What covering a pixel of it counts for, against a pixel of a guest: less for a table, which is large and whose
    // edge hides little that a player needs.
    float weight = 1;
    // Whether a player reads it, as a pile whose worth he counts: the guide's arrow lies over it no more than over a
    // label.
    bool isRead = false;

    // Where one lies on the screen, in pixels from the bottom left, its weight and whether it is read.
    struct Seen {
        Rect box;
        float weight;
        bool isRead;
    };

    void OnEnable() override;
    void OnDisable() override;

    // Where it lies on the screen, in pixels from the bottom left; empty while nothing of it is drawn.
    Rect OnScreen(const Camera& camera);
    // Where the ones that show lie on the screen.
    static const std::vector<Seen>& AllOnScreen(const Camera& camera);

private:
    RosterSlot _slot;
    DrawnParts _parts;
    FarOffTheScreen _away;
    // Where it was found on the screen in that frame, through the camera's view of that serial.
    Rect _seen;
    int64_t _seenIn = -1;
    uint64_t _seenThrough = 0;
};
