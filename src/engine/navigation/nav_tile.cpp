/*
 * Turns the floors and blockers over one square of ground into polygons and puts them into a
 * Detour mesh as a tile. Build paints both into a grid somewhat wider than the tile,
 * WithoutNarrowWays closes tight gaps and trims the grid, TracePolygons runs Recast over what is
 * left, and AddTile hands the result to the mesh. The old tile goes first, so a square without
 * free ground ends up with no tile, and a step that fails throws with the square already empty.
 */
#include "engine/navigation/nav_tile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A rim of the neighbours' cells tells a tile's open sides from its walls.
constexpr int BORDER = 1;
constexpr int SIDE = NavTile::CELLS + 2 * BORDER;
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr int HEADROOM_CELLS = 20;

// Each cell holds its floor's area plus one, or RC_NULL_AREA.
using Cells = std::array<unsigned char, SIDE * SIDE>;

// A way that is narrower than this many cells, once the clearance is cut away, is closed: someone squeezed through it
// would be drawn inside what stands on either side. Such ways are found on a wider square than the tile's, so that
// both tiles beside one agree on it.
constexpr int NARROWEST_WAY = 3;
constexpr int REACH = NARROWEST_WAY / 2;
// The tile with its rim is 66 cells wide, and two more on each side make 70. Whether a cell stays
// depends on squares centred up to one cell away, and each of those looks one cell further.
constexpr int WIDE = SIDE + 4 * REACH;
using WideCells = std::array<unsigned char, WIDE * WIDE>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh could not be built");
}

void Paint(WideCells& cells, Vec2 corner, const Footprint& footprint, unsigned char value) {
    const auto cellAt = [&](Vec2 point) {
        // Rounding to the nearest cell edge takes in just the cells whose middle is inside: an
        // edge at 2.3 cells starts with cell 2, one at 2.7 with cell 3. The clamp leaves an empty
        // range for a footprint wholly outside the grid.
        return glm::ivec2(glm::clamp(glm::round((point - corner) / NavTile::CELL_SIZE), 0.f, float{WIDE}));
    };
    const glm::ivec2 first = cellAt(footprint.center - footprint.Reach());
    const glm::ivec2 end = cellAt(footprint.center + footprint.Reach());
    // A rectangle that lies along the axes is the same as its bounds, so its cells need no test
    // one by one.
    const bool fillsItsBounds = !footprint.round && std::abs(footprint.right.x * footprint.right.y) < 1e-4f;
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            if (fillsItsBounds || footprint.Contains(corner + (Vec2(x, z) + 0.5f) * NavTile::CELL_SIZE)) {
                cells[z * WIDE + x] = value;
            }
        }
    }
}

// Whether every cell within `REACH` of (x, z) passes the test.
template <typename Test>
bool AllAround(int x, int z, Test test) {
    for (int dz = -REACH; dz <= REACH; ++dz) {
        for (int dx = -REACH; dx <= REACH; ++dx) {
            if (!test(x + dx, z + dz)) return false;
        }
    }
    return true;
}

// Keeps the free cells that a square of `NARROWEST_WAY` cells fits over, and cuts the tile out of the wider square.
Cells WithoutNarrowWays(const WideCells& wide) {
    const auto isFree = [&](int x, int z) {
        return x >= 0 && z >= 0 && x < WIDE && z < WIDE && wide[z * WIDE + x] != RC_NULL_AREA;
    };
    // Marks the middle of each free square of 3 by 3 cells. The loop below then keeps every cell
    // that such a square covers, so a way 2 cells wide vanishes while one of 3 keeps its full
    // width.
    std::vector<bool> fits(WIDE * WIDE, false);
    for (int z = REACH; z < WIDE - REACH; ++z) {
        for (int x = REACH; x < WIDE - REACH; ++x) fits[z * WIDE + x] = AllAround(x, z, isFree);
    }
    Cells cells{};
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            const int wideX = x + 2 * REACH, wideZ = z + 2 * REACH;
            const bool covered = !AllAround(wideX, wideZ, [&](int nx, int nz) { return !fits[nz * WIDE + nx]; });
            // The cell keeps its own area, since the squares only ask whether ground is free and
            // may span several areas.
            if (covered) cells[z * SIDE + x] = wide[wideZ * WIDE + wideX];
        }
    }
    return cells;
}

// rcFreeCompactHeightfield releases the field's arrays with rcFree, so they have to come from
// rcAlloc. The memory is not cleared.
template <typename T>
T* Allocate(int count) {
    return static_cast<T*>(rcAlloc(sizeof(T) * count, RC_ALLOC_PERM));
}

// The ground is flat, so the cells are the height field: there are no triangles to rasterise.
void FillField(rcCompactHeightfield& field, const Cells& cells, Vec2 corner) {
    field.width = field.height = SIDE;
    field.walkableHeight = HEADROOM_CELLS;
    field.cs = field.ch = NavTile::CELL_SIZE;
    field.bmin[0] = corner.x;
    field.bmin[2] = corner.y;
    field.bmax[0] = corner.x + SIDE * NavTile::CELL_SIZE;
    field.bmax[1] = HEADROOM_CELLS * NavTile::CELL_SIZE;
    field.bmax[2] = corner.y + SIDE * NavTile::CELL_SIZE;
    field.cells = Allocate<rcCompactCell>(SIDE * SIDE);
    field.spans = Allocate<rcCompactSpan>(SIDE * SIDE);
    field.areas = Allocate<unsigned char>(SIDE * SIDE);

    // A link is the neighbour's span number within its own cell. No cell has more than one span,
    // so that is 0, or RC_NOT_CONNECTED at a blocked cell or the grid's edge.
    const auto link = [&](int x, int z) -> unsigned {
        return x >= 0 && z >= 0 && x < SIDE && z < SIDE && cells[z * SIDE + x] != RC_NULL_AREA ? 0 : RC_NOT_CONNECTED;
    };
    for (int z = 0; z < SIDE; ++z) {
        for (int x = 0; x < SIDE; ++x) {
            const unsigned char area = cells[z * SIDE + x];
            // The first value is where the cell's spans start and the second how many there are,
            // here 0 or 1. Blocked cells take no span, so spans and areas are packed and spanCount
            // is the next free place in both.
            field.cells[z * SIDE + x] = {static_cast<unsigned>(field.spanCount), area != RC_NULL_AREA};
            if (area == RC_NULL_AREA) continue;
            // Six bits for each direction, in Recast's order: -x, +z, +x, -z.
            const unsigned links = link(x - 1, z) | link(x, z + 1) << 6 | link(x + 1, z) << 12 | link(x, z - 1) << 18;
            field.spans[field.spanCount] = {0, 0, links, HEADROOM_CELLS};
            field.areas[field.spanCount++] = area;
        }
    }
}

void TracePolygons(rcPolyMesh& polygons, const Cells& cells, Vec2 corner) {
    rcContext context(false);
    const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> field(rcAllocCompactHeightfield(),
                                                                                           rcFreeCompactHeightfield);
    const std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> outlines(rcAllocContourSet(), rcFreeContourSet);
    FillField(*field, cells, corner);
    // Cells in the rim become border regions, which get no outline, so the polygons end at the
    // tile's own edge. With no least size, even a tiny region is kept.
    Require(rcBuildRegionsMonotone(&context, *field, BORDER, 0, NavTile::CELLS * NavTile::CELLS));
    Require(rcBuildContours(&context, *field, OUTLINE_ERROR_CELLS, 0, *outlines));
    // There is no outline when only rim cells are free. The polygon mesh then stays empty, which
    // Build checks for.
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons));
}

void AddTile(dtNavMesh& mesh, const NavTile& tile, rcPolyMesh& polygons) {
    // Takes off the one that painting added to keep area 0 apart from RC_NULL_AREA. The flags
    // carry the area as a mask, which is what the queries filter by.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = AreaMask(static_cast<NavArea>(--polygons.areas[i]));

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.column;
    params.tileY = tile.row;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = params.ch = params.walkableClimb = NavTile::CELL_SIZE;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is in. If it was refused the
    // data is still ours, and must be freed before Require throws.
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace

void NavTile::Build(dtNavMesh& mesh, std::span<const NavFloor> floors, std::span<const Footprint> blockers,
                    float clearance) const {
    // Detour does not add a tile where one already stands. Removing it also makes references to
    // its polygons invalid, so none may be kept across a rebuild.
    if (const dtTileRef old = mesh.getTileRefAt(column, row, 0)) mesh.removeTile(old, nullptr, nullptr);

    const float* origin = mesh.getParams()->orig;
    const Vec2 corner = Vec2(origin[0], origin[2]) + Vec2(column, row) * SIZE - BORDER * CELL_SIZE;
    // Must match the offset of 2 * REACH in WithoutNarrowWays. For column 1 of a mesh that starts
    // at x = 0, the tile begins at 6.4, its rim at 6.3 and the wide grid at 6.1.
    const Vec2 wideCorner = corner - float(2 * REACH) * CELL_SIZE;
    WideCells wide{};
    for (const NavFloor& floor : floors) Paint(wide, wideCorner, floor.footprint, static_cast<int>(floor.area) + 1);
    // Blockers come after all floors, or a floor painted later would fill them in again. Growing
    // them by the clearance makes the free cells the places where a walker's centre may be.
    for (const Footprint& blocker : blockers) Paint(wide, wideCorner, blocker.Grown(clearance), RC_NULL_AREA);
    if (std::ranges::all_of(wide, [](unsigned char cell) { return cell == RC_NULL_AREA; })) return;
    const Cells cells = WithoutNarrowWays(wide);
    if (std::ranges::all_of(cells, [](unsigned char cell) { return cell == RC_NULL_AREA; })) return;

    const std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    TracePolygons(*polygons, cells, corner);
    // dtCreateNavMeshData fails without polygons, and an empty tile is no error.
    if (polygons->npolys > 0) AddTile(mesh, *this, *polygons);
}
