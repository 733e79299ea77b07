#pragma once

#include <span>

#include "engine/navigation/footprint.h"
#include "engine/navigation/nav_area.h"

class dtNavMesh;

struct NavFloor {
    Footprint footprint;
    NavArea area = NavArea::Walkable;
};

// One square of a navigation mesh. The mesh is cut into squares so that a new obstacle redoes only those it touches.
struct NavTile {
    static constexpr float CELL_SIZE = 0.1f;
    static constexpr int CELLS = 64;
    static constexpr float SIZE = CELL_SIZE * CELLS;

    int column = 0;
    int row = 0;

    // Replaces this tile of `mesh` with what is left of the floors once the blockers, grown by `clearance`, are cut
    // out.
    void Build(dtNavMesh& mesh, std::span<const NavFloor> floors, std::span<const Footprint> blockers,
               float clearance) const;
};
