#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_tile.h"

class dtNavMeshQuery;

// The walkable part of one flat piece of ground, and the geometric questions about it. Points are (x, z).
// Changes are only noted; the next question rebuilds the tiles that they touch, so no answer is ever stale.
class WalkMesh {
public:
    // A point of the mesh. It is good for as long as `Revision()` stays the same.
    struct Spot {
        Vec2 position{0, 0};
        std::uint32_t polygon = 0;
    };

    // Walkers keep this far from every blocker: the radius of the player's body, so that a blocker as large as what is
    // drawn on the floor keeps everyone from being drawn inside it.
    static constexpr float CLEARANCE = 0.35f;
    // How far a push is tried to see whether it makes headway, where no longer one is asked for.
    static constexpr float SHORT_PUSH = 0.05f;

    // An opening in a wall that walkers are meant to go through, either way: the middle of the stretch of the wall's
    // line that it opens, the way along the wall (of unit length), and how long that stretch is.
    struct Doorway {
        Vec2 middle{0, 0};
        Vec2 along{1, 0};
        float width = 0;
    };

    WalkMesh();
    ~WalkMesh();

    void AddFloor(const NavFloor& floor);
    void AddBlocker(const Footprint& blocker);
    void RemoveBlocker(const Footprint& blocker);
    void AddDoorway(const Doorway& doorway) { _doorways.push_back(doorway); }
    int Revision() const { return _revision; }
    // Brings the mesh up to date now, as the next question would; false if there are no floors.
    bool Refresh();
    // Whether the next question finds nothing to build.
    bool IsBuilt() const { return _mesh && _staleTiles.empty(); }

    // Whether the point lies over a floor, blocked or not, give or take the margin.
    bool Covers(Vec2 point, float margin) const;
    std::optional<Spot> Nearest(Vec2 point, float maxDistance, NavAreaMask areas);
    // Where someone at `point` belongs: like `Nearest`, but never through a wall or in a sealed-off corner.
    std::optional<Spot> Footing(Vec2 point, NavAreaMask areas);
    std::optional<Vec2> NearestEdge(Vec2 point, NavAreaMask areas);
    // Goes as far along `step` as the walls allow, sliding along them, and round what would press the walker into a
    // corner with open floor just beyond it. Pushed into a wall close to square beside a doorway, the walker goes
    // through the doorway instead.
    Spot Slide(Spot from, Vec2 step, NavAreaMask areas);
    // What a push into a blocker that has sides (`Footprint::hasSides`, a counter) means: to slide on as it drifts, to
    // keep to the side that the walker stands on where it meets a corner from beyond the end (a single key, which
    // pushes at half a right angle to it), or to be led round by the shorter way to the far side that it points at,
    // where it meets a long side (a thumb's drag, which points where the player means to go).
    enum class AtSides { Slide, KeepToOne, GoRound };
    // Where a push along `way` (of unit length) meets something that it makes little headway into, the way to steer
    // (of unit length): the way through the doorway that it is led to, or a slant along what it meets to the side that
    // `SideToSlide` picks, or at a blocker that has sides the one that `atSides` asks for. Nothing where the push makes
    // headway or slides.
    std::optional<Vec2> WayToSteer(Spot from, Vec2 way, Vec2 lean, NavAreaMask areas, AtSides atSides = AtSides::Slide);
    // The corners of a walk that ends as near to `goal` as can be reached; the first is `from`.
    void FindPath(Spot from, Vec2 goal, NavAreaMask areas, std::vector<Vec2>& corners);

private:
    // How far a walker slid along something before a push across it got through, if it did.
    struct Opening {
        float run = 0;
        bool opens = false;
        Spot at;
    };

    struct Candidate {
        Spot spot;
        float distance = 0;
    };

    // Polygons that hang together for a walker with these areas.
    struct Islands {
        NavAreaMask areas = 0;
        std::vector<int> ofPolygon;
        std::vector<float> sizes;
    };

    void CreateMesh();
    void Touch(const Footprint& blocker);

    template <typename Visit>
    void ForEachPolygon(Vec2 point, float radius, NavAreaMask areas, Visit visit) const;
    template <typename Accept>
    std::optional<Spot> NearestWhere(Vec2 point, float maxDistance, NavAreaMask areas, Accept accept);
    bool IsWallBetween(Vec2 from, Vec2 to) const;
    Spot SlideStraight(Spot from, Vec2 step, NavAreaMask areas);
    std::optional<Vec2> WayRound(Spot from, Vec2 way, NavAreaMask areas);
    bool GetsThrough(Spot from, Vec2 way, NavAreaMask areas, float push = SHORT_PUSH);
    Opening OpeningAlong(Spot from, Vec2 way, Vec2 along, float reach, NavAreaMask areas, float push = SHORT_PUSH);
    // Where a push along `way` meets something, square on or at a slant that slides along it but little, the way
    // along it to slide: the one that it drifts to, else the one that `lean` leans to unless that ends at once, else
    // the one where the push gets through soonest, else the one that runs on farther.
    std::optional<Vec2> SideToSlide(Spot from, Vec2 way, Vec2 lean, NavAreaMask areas);
    std::optional<Vec2> WayToDoorway(Spot from, Spot stop, Vec2 step, NavAreaMask areas);
    std::optional<Vec2> RoundAWallsEnd(Spot from, Spot stop, Vec2 way, NavAreaMask areas);
    std::optional<Vec2> WayOnAWalk(Spot from, Vec2 to, float longest, NavAreaMask areas);
    std::optional<Vec2> WayThrough(const Doorway& doorway, Spot from, Spot stop, Vec2 way, float length,
                                   NavAreaMask areas, float& shortest);
    std::optional<Vec2> WayRoundARim(Spot from, Vec2 step, Vec2 moved, NavAreaMask areas);
    std::optional<Vec2> SideOfRoundBlocker(Vec2 at, Vec2 way, Vec2 lean) const;
    std::optional<Vec2> AlongItsSide(Vec2 at, Vec2 way) const;
    std::optional<Vec2> RoundToTheFarSide(Spot from, Vec2 way, NavAreaMask areas);
    std::optional<Vec2> RoundTowardsWhereItPoints(Spot from, Spot stop, Vec2 way, Vec2 lean, NavAreaMask areas);
    std::optional<Spot> FloorBeyond(Spot pressed, Vec2 way, NavAreaMask areas);
    bool IsInACorner(Spot from, Vec2 way, NavAreaMask areas);
    std::optional<Vec2> SlideIntoAPocket(Spot from, Vec2 way, NavAreaMask areas);
    bool IsInADoorway(Vec2 at) const;

    const Islands& IslandsFor(NavAreaMask areas);
    float Flood(std::uint32_t start, Islands& islands) const;
    int IslandOf(const Spot& spot, const Islands& islands) const { return islands.ofPolygon[IndexOf(spot.polygon)]; }
    std::size_t IndexOf(std::uint32_t polygon) const;

    std::vector<NavFloor> _floors;
    std::vector<Footprint> _blockers;
    std::vector<Doorway> _doorways;
    int _revision = 0;

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    Vec2 _origin{0, 0};
    glm::ivec2 _tileCount{0, 0};
    std::vector<NavTile> _staleTiles;
    std::vector<std::size_t> _firstIndexOfTile;
    std::vector<Islands> _islands;
    std::vector<Candidate> _candidates;
    // The corners of the last walk that `WayOnAWalk` looked along, kept for the next, which comes every frame that a
    // walker is pushed against a wall's end.
    std::vector<Vec2> _wayCorners;
};
