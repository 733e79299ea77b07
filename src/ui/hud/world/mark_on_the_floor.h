#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/roster.h"
#include "ui/hud/world/screen_lists.h"

class Camera;
class CameraView;
class KeptInSight;
class NavMeshObstacle;
class StackInSight;

// A mark on the floor that a player looks for: a pad's tile, the spot to stand on at a station. What the HUD lays over
// the world, such as the guide's hint, keeps clear of the ones that show.
class MarkOnTheFloor : public Component {
public:
    // Half its size along its object's own axes, in metres.
    Vec3 extent{0};
    // A station's spot, where the player works, rather than a pad's tile.
    bool isStationSpot = false;

    void OnEnable() override;
    void OnDisable() override;

    // Where it lies on the screen, in pixels from the bottom left.
    Rect OnScreen(const Camera& camera) const;
    // Whether a body whose feet are at `feet`, and which reaches `reach` metres round them, stands on it.
    bool Holds(Vec3 feet, float reach) const;
    // Whether such a body stands on any mark that shows.
    static bool IsAnyUnder(Vec3 feet, float reach);
    // The body of the station whose spot this is, which stands a few levels up from it; none for a pad's tile.
    Ref<NavMeshObstacle> Station() const;
    // Where the stations' spots that show lie on the screen: what whatever stands over the world keeps off, so that
    // the player sees where to stand.
    static const std::vector<Rect>& StationSpotsOnScreen(const Camera& camera);
    // Where each lies on the screen, as OnScreen gives it, and in the world.
    struct Seen {
        Rect box;
        Vec3 place;
    };
    static const std::vector<Seen>& EachOnScreen(const Camera& camera);

    // For a station's spot, the stacks on its station and what of it a player watches, found under its body.
    FoundBelow<StackInSight> stationStacks;
    FoundBelow<KeptInSight> stationWatched;
    // And the models that its station draws.
    DrawnParts stationDrawn;

private:
    // The same, through a view taken once for all the marks.
    Rect OnScreen(const CameraView& view) const;

    RosterSlot _slot;
    // Its box on the screen as last worked out, and for which view of the camera, place and size: many ask for it in a
    // frame, and the marks seldom move.
    struct Measured {
        uint64_t view = 0;
        Mat4 pose{0};
        Vec3 extent{0};
        Rect box;
    };
    mutable Measured _measured;
    // The station as last found, and the highest object that its search reaches with that object's count of changes
    // below then: the hint asks for every mark's station in each frame.
    mutable Ref<NavMeshObstacle> _station;
    mutable Ref<Transform> _searchTop;
    mutable uint64_t _searchChanges = 0;
};
