#include "engine/navigation/walk_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr int MAX_POLYGONS_PER_TILE = 1024;
constexpr int MAX_SEARCH_NODES = 8192;
constexpr int MAX_PATH_POLYGONS = 1024;
constexpr int MAX_PATH_CORNERS = 256;
constexpr int MAX_NEARBY_POLYGONS = 512;
constexpr int NO_ISLAND = -1;
constexpr float ANY_DISTANCE = 10000;
// A patch of floor smaller than this, in square units, is a gap behind the furniture and no place to be left in.
constexpr float SMALLEST_ROOM = 8;
constexpr float FOOTING_SEARCH_DISTANCE = 8;
// Less than half the thinnest wall with its clearance, so that the far side is never the nearer.
constexpr float LONGEST_STRIDE = WalkMesh::CLEARANCE * 2 / 3;
// A move shorter than this makes no headway.
constexpr float STALL = 0.01f;
// How far a push is tried, the share of it that a push turned aslant slides along at most (from there on, 30 degrees
// off square, it slides at half its pace by itself), and the least share that counts as a drift to one side. A lean
// counts from a tenth of the way across.
constexpr float PUSH = WalkMesh::SHORT_PUSH, SLANT = 0.5f, DRIFT = 0.02f, LEANING = 0.1f;

Vec3 Raised(Vec2 point) { return {point.x, 0, point.y}; }
Vec2 Flat(const float* point) { return {point[0], point[2]}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int index) {
    return Flat(&tile.verts[polygon.verts[index % polygon.vertCount] * 3]);
}

Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = glm::dot(along, along);
    return squared > 0 ? from + along * std::clamp(glm::dot(point - from, along) / squared, 0.f, 1.f) : from;
}

Vec2 NearestOnPolygon(Vec2 point, const dtMeshTile& tile, const dtPoly& polygon) {
    Vec2 nearest = point;
    float least = std::numeric_limits<float>::max();
    bool inside = true;
    for (int i = 0; i < polygon.vertCount; ++i) {
        const Vec2 from = CornerOf(tile, polygon, i);
        const Vec2 to = CornerOf(tile, polygon, i + 1);
        inside = inside && Cross(to - from, point - from) < 0;
        const Vec2 onEdge = NearestOnSegment(point, from, to);
        if (const float squared = glm::dot(onEdge - point, onEdge - point); squared < least) {
            least = squared;
            nearest = onEdge;
        }
    }
    return inside ? point : nearest;
}

// Whether the whole polygon lies further than `radius` from the point by a margin that rounding in
// NearestOnPolygon cannot cross, judged by the box round its corners.
bool IsBeyond(Vec2 point, float radius, const dtMeshTile& tile, const dtPoly& polygon) {
    Vec2 low = CornerOf(tile, polygon, 0), high = low;
    for (int i = 1; i < polygon.vertCount; ++i) {
        const Vec2 corner = CornerOf(tile, polygon, i);
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const Vec2 outside = glm::max(glm::max(low - point, point - high), Vec2(0));
    const float reach = radius * 1.001f + 0.001f;
    return glm::dot(outside, outside) > reach * reach;
}

float SizeOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const Vec2 first = CornerOf(tile, polygon, 0);
    float doubled = 0;
    for (int i = 2; i < polygon.vertCount; ++i) {
        doubled += Cross(CornerOf(tile, polygon, i) - first, CornerOf(tile, polygon, i - 1) - first);
    }
    return std::abs(doubled) / 2;
}

dtQueryFilter FilterFor(NavAreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

bool IsInSight(const dtNavMeshQuery& query, const dtQueryFilter& filter, WalkMesh::Spot from, Vec3 to) {
    // A corner lies on the rim of its polygon, where rounding decides which side a ray starts on.
    constexpr float NUDGE = 0.01f;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(query.getAttachedNavMesh()->getTileAndPolyByRef(from.polygon, &tile, &polygon))) return false;
    Vec2 middle(0);
    for (int i = 0; i < polygon->vertCount; ++i) middle += CornerOf(*tile, *polygon, i) / float(polygon->vertCount);
    const Vec3 start = Raised(glm::mix(from.position, middle, NUDGE));

    dtRaycastHit hit{};
    query.raycast(from.polygon, &start.x, &to.x, &filter, 0, &hit);
    return hit.t >= 1 || (hit.t > 0 && (1 - hit.t) * glm::distance(start, to) < NUDGE);
}

// A long rectangle's way along it and way across it, of unit length, and half its length and its depth.
struct Sides {
    Vec2 length, across;
    float halfLength, halfDepth;
};

Sides SidesOf(const Footprint& blocker) {
    const Vec2 up(-blocker.right.y, blocker.right.x);
    const bool isLongAlongRight = blocker.halfSize.x >= blocker.halfSize.y;
    return {isLongAlongRight ? blocker.right : up, isLongAlongRight ? up : blocker.right,
            std::max(blocker.halfSize.x, blocker.halfSize.y), std::min(blocker.halfSize.x, blocker.halfSize.y)};
}

// Where a walk along the corners would be this far on, or its end.
Vec2 AheadOnTheWalk(const std::vector<Vec2>& corners, float distance) {
    for (size_t i = 1; i < corners.size(); ++i) {
        const float leg = glm::distance(corners[i - 1], corners[i]);
        if (leg >= distance) return glm::mix(corners[i - 1], corners[i], distance / leg);
        distance -= leg;
    }
    return corners.back();
}

// Whether the polygons are one, or share an edge.
bool IsBeside(const dtNavMesh& mesh, dtPolyRef polygon, dtPolyRef other) {
    if (polygon == other) return true;
    const dtMeshTile* tile = nullptr;
    const dtPoly* found = nullptr;
    mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &found);
    for (unsigned link = found->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
        if (tile->links[link].ref == other) return true;
    }
    return false;
}

}  // namespace

WalkMesh::WalkMesh() = default;
WalkMesh::~WalkMesh() = default;

void WalkMesh::AddFloor(const NavFloor& floor) {
    _floors.push_back(floor);
    _mesh.reset();
    ++_revision;
}

void WalkMesh::AddBlocker(const Footprint& blocker) {
    _blockers.push_back(blocker);
    Touch(blocker);
}

void WalkMesh::RemoveBlocker(const Footprint& blocker) {
    const auto found = std::ranges::find(_blockers, blocker);
    if (found == _blockers.end()) return;
    _blockers.erase(found);
    Touch(blocker);
}

void WalkMesh::Touch(const Footprint& blocker) {
    ++_revision;
    if (!_mesh) return;
    const Vec2 reach = blocker.Grown(CLEARANCE + 2 * NavTile::CELL_SIZE).Reach();
    const glm::ivec2 first = glm::max(glm::floor((blocker.center - reach - _origin) / NavTile::SIZE), 0.f);
    const glm::ivec2 end = glm::min(glm::ceil((blocker.center + reach - _origin) / NavTile::SIZE), Vec2(_tileCount));
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const auto same = [&](const NavTile& tile) { return tile.column == column && tile.row == row; };
            if (std::ranges::none_of(_staleTiles, same)) _staleTiles.push_back({column, row});
        }
    }
}

void WalkMesh::CreateMesh() {
    Vec2 low(ANY_DISTANCE);
    Vec2 high(-ANY_DISTANCE);
    for (const NavFloor& floor : _floors) {
        low = glm::min(low, floor.footprint.center - floor.footprint.Reach());
        high = glm::max(high, floor.footprint.center + floor.footprint.Reach());
    }
    _origin = glm::floor(low) - 1.f;
    _tileCount = glm::ceil((high - _origin) / NavTile::SIZE);

    const dtNavMeshParams params{
        {_origin.x, 0, _origin.y}, NavTile::SIZE, NavTile::SIZE, _tileCount.x * _tileCount.y, MAX_POLYGONS_PER_TILE};
    auto mesh = std::make_unique<dtNavMesh>();
    _query = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(_query->init(mesh.get(), MAX_SEARCH_NODES))) {
        throw std::runtime_error("The floors are too large for a navigation mesh");
    }
    _mesh = std::move(mesh);

    _staleTiles.clear();
    for (int row = 0; row < _tileCount.y; ++row) {
        for (int column = 0; column < _tileCount.x; ++column) _staleTiles.push_back({column, row});
    }
}

bool WalkMesh::Refresh() {
    if (_floors.empty()) return false;
    if (!_mesh) CreateMesh();
    if (_staleTiles.empty()) return true;

    for (const NavTile& tile : _staleTiles) tile.Build(*_mesh, _floors, _blockers, CLEARANCE);
    _staleTiles.clear();
    _islands.clear();
    _firstIndexOfTile.assign(1, 0);
    for (int i = 0; i < _mesh->getMaxTiles(); ++i) {
        const dtMeshHeader* header = std::as_const(*_mesh).getTile(i)->header;
        _firstIndexOfTile.push_back(_firstIndexOfTile.back() + (header ? header->polyCount : 0));
    }
    return true;
}

bool WalkMesh::Covers(Vec2 point, float margin) const {
    return std::ranges::any_of(_floors,
                               [&](const NavFloor& floor) { return floor.footprint.Grown(margin).Contains(point); });
}

template <typename Visit>
void WalkMesh::ForEachPolygon(Vec2 point, float radius, NavAreaMask areas, Visit visit) const {
    const auto tileAt = [&](Vec2 position) {
        return glm::ivec2(glm::clamp(glm::floor((position - _origin) / NavTile::SIZE), Vec2(0), Vec2(_tileCount - 1)));
    };
    const glm::ivec2 first = tileAt(point - radius);
    const glm::ivec2 last = tileAt(point + radius);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const dtMeshTile* tile = _mesh->getTileAt(column, row, 0);
            if (!tile) continue;
            const dtPolyRef base = _mesh->getPolyRefBase(tile);
            for (int i = 0; i < tile->header->polyCount; ++i) {
                if (tile->polys[i].flags & areas) visit(base | i, *tile, tile->polys[i]);
            }
        }
    }
}

template <typename Accept>
std::optional<WalkMesh::Spot> WalkMesh::NearestWhere(Vec2 point, float maxDistance, NavAreaMask areas, Accept accept) {
    constexpr float FIRST_RADIUS = 0.25f;
    constexpr float WIDENING = 4;
    for (float radius = std::min(FIRST_RADIUS, maxDistance);; radius = std::min(radius * WIDENING, maxDistance)) {
        _candidates.clear();
        ForEachPolygon(point, radius, areas, [&](dtPolyRef ref, const dtMeshTile& tile, const dtPoly& polygon) {
            if (IsBeyond(point, radius, tile, polygon)) return;
            const Vec2 nearest = NearestOnPolygon(point, tile, polygon);
            const float distance = glm::distance(point, nearest);
            if (distance <= radius) _candidates.push_back({{nearest, ref}, distance});
        });
        std::ranges::sort(_candidates, {}, &Candidate::distance);
        const auto found = std::ranges::find_if(_candidates, accept, &Candidate::spot);
        if (found != _candidates.end()) return found->spot;
        if (radius >= maxDistance) return std::nullopt;
    }
}

std::optional<WalkMesh::Spot> WalkMesh::Nearest(Vec2 point, float maxDistance, NavAreaMask areas) {
    if (!Refresh()) return std::nullopt;
    return NearestWhere(point, std::min(maxDistance, ANY_DISTANCE), areas, [](const Spot&) { return true; });
}

std::optional<WalkMesh::Spot> WalkMesh::Footing(Vec2 point, NavAreaMask areas) {
    if (!Refresh()) return std::nullopt;
    const Islands& islands = IslandsFor(areas);
    if (islands.sizes.empty()) return std::nullopt;
    const float roomy = std::min(SMALLEST_ROOM, std::ranges::max(islands.sizes));
    const auto inRoom = [&](const Spot& spot) { return islands.sizes[IslandOf(spot, islands)] >= roomy; };
    const auto inThisRoom = [&](const Spot& spot) { return inRoom(spot) && !IsWallBetween(point, spot.position); };
    if (const auto spot = NearestWhere(point, FOOTING_SEARCH_DISTANCE, areas, inThisRoom)) return spot;
    return NearestWhere(point, ANY_DISTANCE, areas, inRoom);
}

// What `from` stands inside does not count: one has to get out of it somehow.
bool WalkMesh::IsWallBetween(Vec2 from, Vec2 to) const {
    if (glm::distance(from, to) < CLEARANCE) return false;
    return std::ranges::any_of(
        _blockers, [&](const Footprint& blocker) { return blocker.Crosses(from, to) && !blocker.Contains(from); });
}

std::optional<Vec2> WalkMesh::NearestEdge(Vec2 point, NavAreaMask areas) {
    const std::optional<Spot> footing = Footing(point, areas);
    if (!footing) return std::nullopt;
    if (footing->position != point) return footing->position;

    const dtQueryFilter filter = FilterFor(areas);
    const Vec3 from = Raised(point);
    Vec3 edge = from;
    Vec3 normal;
    float distance = 0;
    _query->findDistanceToWall(footing->polygon, &from.x, ANY_DISTANCE, &filter, &distance, &edge.x, &normal.x);
    return Flat(&edge.x);
}

// Each stride lands on the walkable point nearest to where it aims, so no corner can catch it. Where sliding on would
// soon end in a corner while the floor goes on beyond what makes it (a plant beside a wall, the end of a counter), the
// walker heads round that instead of being pressed into the corner.
WalkMesh::Spot WalkMesh::Slide(Spot from, Vec2 step, NavAreaMask areas) {
    const Spot slid = SlideStraight(from, step, areas);
    const float length = glm::length(step);
    if (length == 0 || glm::distance(slid.position, from.position + step) < STALL) return slid;
    const Vec2 way = step / length;
    if (const std::optional<Vec2> back = WayToDoorway(from, from, step, areas))
        return SlideStraight(from, *back * length, areas);
    if (const std::optional<Vec2> past = WayRoundARim(from, step, slid.position - from.position, areas))
        return SlideStraight(from, *past * length, areas);
    if (const std::optional<Vec2> round = WayRound(from, way, areas)) {
        const Spot going = SlideStraight(from, *round * length, areas);
        // A way round that sets off back where the walker came from, with nothing in the way of the next step, would
        // only rock them to and fro on the spot: they stay pressed into that corner instead.
        const Spot next = SlideStraight(going, step, areas);
        const bool rocks = glm::distance(next.position, going.position + step) < STALL &&
                           glm::distance(next.position, from.position) < length / 2;
        if (!rocks) return going;
    }
    // The rim of round things is drawn in small steps, and a short step can be caught in the notch between two of
    // them where a stride passes: then the walker heads where a stride would take them.
    if (glm::dot(slid.position - from.position, way) < STALL) {
        const Spot stride = SlideStraight(from, way * LONGEST_STRIDE, areas);
        if (glm::dot(stride.position - from.position, way) >= STALL)
            return SlideStraight(from, glm::normalize(stride.position - from.position) * length, areas);
    }
    return slid;
}

WalkMesh::Spot WalkMesh::SlideStraight(Spot from, Vec2 step, NavAreaMask areas) {
    const Islands& islands = IslandsFor(areas);
    const auto reachable = [&](const Spot& spot) { return IslandOf(spot, islands) == IslandOf(from, islands); };
    const int strides = CeilToInt(glm::length(step) / LONGEST_STRIDE);
    for (int i = 0; i < strides; ++i) {
        const Vec2 aim = from.position + step / static_cast<float>(strides);
        from = NearestWhere(aim, LONGEST_STRIDE, areas, reachable).value_or(from);
    }
    return from;
}

// The way to head from `from` when sliding along `way` would end in a corner within a stride or two, and the floor
// beyond that corner can be reached by a short walk round what makes it.
std::optional<Vec2> WalkMesh::WayRound(Spot from, Vec2 way, NavAreaMask areas) {
    // How far ahead a corner is looked for: farther than the way round leads back from it, so that a walker who has
    // begun to go round keeps going. Then how far beyond the corner the floor is looked for and must go on, and the
    // longest way round.
    constexpr float CORNER_REACH = 2.5f, LOOK_AHEAD = 1.2f, BEYOND = 0.3f, LONGEST_DETOUR = 4.5f;
    // Within what a slide at a slant covers in that reach.
    constexpr float NEAR_CORNER = 1.8f;
    Spot corner = from;
    for (int stride = 0;; ++stride) {
        if (stride * LONGEST_STRIDE >= CORNER_REACH) return std::nullopt;
        const Spot next = SlideStraight(corner, way * LONGEST_STRIDE, areas);
        if (glm::distance(next.position, corner.position) < STALL) break;
        corner = next;
    }
    // Only floor that hangs together with the corner's near it can be beyond it: not the far side of a wall.
    const dtQueryFilter filter = FilterFor(areas);
    const Vec3 centre = Raised(corner.position);
    std::array<dtPolyRef, MAX_NEARBY_POLYGONS> nearby;
    int nearbyCount = 0;
    _query->findPolysAroundCircle(corner.polygon, &centre.x, LONGEST_DETOUR, &filter, nearby.data(), nullptr, nullptr,
                                  &nearbyCount, MAX_NEARBY_POLYGONS);
    const auto isNear = [&](const Spot& spot) {
        return std::find(nearby.begin(), nearby.begin() + nearbyCount, spot.polygon) != nearby.begin() + nearbyCount;
    };

    // The floor goes on the way the walker is pushed, or along the wall that they slide on, which a push at a slant
    // meets at about half a right angle. The way round to the floor straight on wins where there is one: round a post
    // or a pot in open floor, the floor aslant on the side that it hides the more lay a longer walk off as the crow
    // flies and counted as beyond it, while that on the side of the walker's way round did not, so he was sent round
    // the far side, and back again from there, and rocked on the spot. Else the shortest way round wins.
    const Vec2 across(-way.y, way.x);
    std::optional<Vec2> heading;
    float shortest = LONGEST_DETOUR;
    std::vector<Vec2> corners;
    for (const Vec2& ahead : {way, glm::normalize(way + across), glm::normalize(way - across)}) {
        if (heading && ahead != way) break;
        const std::optional<Spot> beyond =
            NearestWhere(corner.position + ahead * LOOK_AHEAD, LOOK_AHEAD, areas, isNear);
        if (!beyond || glm::dot(beyond->position - corner.position, way) < BEYOND) continue;
        FindPath(from, beyond->position, areas, corners);
        if (corners.size() < 2 || glm::distance(corners.back(), beyond->position) > NavTile::CELL_SIZE) continue;
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        // Floor that a straight walk reaches lies beside the corner, not beyond what makes it; and a way round that
        // leads far back from the corner leaves it out of sight, so the walker would turn back into it.
        const bool staysNear = std::all_of(corners.begin() + 1, corners.end() - 1, [&](Vec2 bend) {
            return glm::distance(bend, corner.position) <= NEAR_CORNER;
        });
        if (length > shortest || length < glm::distance(from.position, beyond->position) + NavTile::CELL_SIZE ||
            !staysNear)
            continue;
        shortest = length;
        heading = glm::normalize(corners[1] - corners[0]);
    }
    return heading;
}

// Led to a doorway, the walker faces the way that he is led, which may go round what stands beside it or back out of a
// corner. He is led once the push would stop him within a metre, not only where it stops him now: led a step back out
// of a corner, he faced it again, stepped back into it, and rocked there.
std::optional<Vec2> WalkMesh::WayToSteer(Spot from, Vec2 way, Vec2 lean, NavAreaMask areas, AtSides atSides) {
    constexpr float AHEAD = 1;
    if (!Refresh()) return std::nullopt;
    // Where the push meets something, judged from the last stride before: a slide on from there along a wall may take
    // it far along, and one along the rim of a plant round it.
    const Vec2 stride = way * LONGEST_STRIDE;
    for (Spot at = from; glm::distance(at.position, from.position) < AHEAD;) {
        const Spot next = SlideStraight(at, stride, areas);
        if (glm::distance(next.position, at.position + stride) < STALL) {
            at = next;
            continue;
        }
        if (const std::optional<Vec2> lead = WayToDoorway(from, at, stride, areas)) return lead;
        if (const std::optional<Vec2> round = RoundAWallsEnd(from, next, way, areas)) return round;
        // A key points too where it slides him into a corner, or has slid him into one, from which nothing else leads
        // him out.
        const bool intoAPocket = atSides == AtSides::KeepToOne && glm::distance(at.position, from.position) < STALL &&
                                 (IsInACorner(from, way, areas) || SlideIntoAPocket(from, way, areas));
        if (atSides == AtSides::GoRound || intoAPocket) {
            if (const std::optional<Vec2> round = RoundTowardsWhereItPoints(from, at, way, lean, areas)) return round;
        }
        break;
    }
    const Vec2 step = way * PUSH;
    if (glm::distance(SlideStraight(from, step, areas).position, from.position + step) < STALL) return std::nullopt;
    if (atSides == AtSides::KeepToOne) {
        if (const std::optional<Vec2> along = AlongItsSide(from.position, way)) return along;
    }
    const std::optional<Vec2> side = SideToSlide(from, way, lean, areas);
    const std::optional<Vec2> slide = side ? std::optional(glm::normalize(way + *side)) : std::nullopt;
    // Led round a counter only where the slide would not go that way round already.
    if (atSides == AtSides::GoRound) {
        const std::optional<Vec2> round = RoundToTheFarSide(from, way, areas);
        if (round && glm::dot(slide.value_or(way), *round) < 0) return round;
    }
    return slide;
}

std::optional<Vec2> WalkMesh::SideToSlide(Spot from, Vec2 way, Vec2 lean, NavAreaMask areas) {
    // How far a lean's side must run on, or open, to be taken; and how far both sides are looked along.
    constexpr float LEAN_RUN = 0.6f, REACH = 3;
    const Vec2 across(-way.y, way.x);
    const Vec2 moved = Slide(from, way * PUSH, areas).position - from.position;
    const float drift = glm::dot(moved, across) / PUSH, leaning = glm::dot(lean, across);
    if (glm::dot(moved, way) > PUSH / 2) return std::nullopt;
    // Whether a slide that way runs on, or opens, rather than ending at once in a corner.
    const auto runsOn = [&](Vec2 side) {
        const Opening ahead = OpeningAlong(from, way, side, LEAN_RUN, areas);
        return ahead.opens || ahead.run >= LEAN_RUN;
    };
    // Pushed into a post, a pot or a tree, a walker goes round it on the side of its middle that they stand on, or
    // lean to: its rim is drawn in cells, whose steps slant every way, and read as a face it sent him round its far
    // side or turned him back and forth at its middle.
    if (const std::optional<Vec2> side = SideOfRoundBlocker(from.position, way, lean); side && runsOn(*side))
        return side;
    // Led aside, round the end of what stops it or back to a doorway, a walker that faces it square turns that way: in
    // the middle of a face the way round is about as short either way and changes sides from one step to the next,
    // which rocked a walker held square into it on the spot. One that leans already is led on as it is.
    if (std::abs(drift) > SLANT) {
        if (std::abs(leaning) > LEANING) return std::nullopt;
        return drift > 0 ? across : -across;
    }
    // A push at a slant that slides but little turns the way that it drifts, as one held square does: left to its
    // drift alone, one a few degrees off square crept along a machine at a tenth of the pace. The rim of the floor is
    // drawn a little aslant in places, though, and a drift into the corner that he stands beside leads nowhere: taken,
    // it turned him there and back on the spot.
    const Vec2 drifting = drift > 0 ? across : -across;
    if (std::abs(drift) > DRIFT && runsOn(drifting)) return drifting;

    if (std::abs(leaning) > LEANING) {
        const Vec2 side = leaning > 0 ? across : -across;
        if (runsOn(side)) return side;
    }
    const Opening left = OpeningAlong(from, way, across, REACH, areas);
    const Opening right = OpeningAlong(from, way, -across, REACH, areas);
    if (left.opens != right.opens) return left.opens ? across : -across;
    // Where neither side opens, as at the end of a bay, one that leans goes on into the corner and stays there, as a
    // single key takes him: turned back each time that the side ahead grew the shorter, he rocked in the middle.
    if (!left.opens && std::abs(leaning) > LEANING) return leaning > 0 ? across : -across;
    const bool isLeftSooner = left.opens ? left.run <= right.run : left.run >= right.run;
    return isLeftSooner ? across : -across;
}

// Pushed at half a right angle into the corner of a counter from beyond its end on one of its long sides, a walker goes
// round the near corner and on along that side: the slide along the end face that the push drifts to took him round the
// end to the far side, and which face it took hung on a few centimetres either side of the tip. Only a blocker that has
// sides: the end of a wall beside a doorway is a post that a walker goes round into the doorway. Before the end face
// that it is worked at, he is on the worked side unless he stands at the face's far quarter: from its middle the drift
// of a key pushing towards the far side took him round into the head of the guests' line, which waits at that corner
// of the till's end.
std::optional<Vec2> WalkMesh::AlongItsSide(Vec2 at, Vec2 way) const {
    // How far from half a right angle the push may be, and how far beyond the clearance the walker still stands at the
    // corner.
    constexpr float SLANTED = 0.64f, PRESSED = 3 * NavTile::CELL_SIZE;
    for (const Footprint& blocker : _blockers) {
        if (!blocker.hasSides) continue;
        const auto [length, across, halfLength, halfDepth] = SidesOf(blocker);
        const Vec2 off = at - blocker.center;
        const float onLength = glm::dot(off, length), onSide = glm::dot(off, across);
        const float reach = CLEARANCE + PRESSED;
        if (std::abs(onLength) <= halfLength || std::abs(onLength) > halfLength + reach ||
            std::abs(onSide) > halfDepth + reach)
            continue;
        // Beyond the end, at the corner or before the end face's half on that side, where a slide along it drifts
        // towards the corner before the walker has turned; at the worked end, before all but its far quarter, and
        // before that quarter too for a push towards the far side, which brings a key held from before the face's
        // worked half there.
        const Vec2 worked = blocker.workedFrom ? *blocker.workedFrom - blocker.center : Vec2(0);
        const bool isWorkedEnd = glm::dot(worked, length) * onLength > 0;
        const float workedSide = glm::dot(worked, across) > 0 ? 1.f : -1.f, workedOut = onSide * workedSide;
        const bool towardsTheFarSide = glm::dot(way, across) * workedSide < 0;
        float side = onSide > 0 ? 1.f : -1.f;
        if (isWorkedEnd && (workedOut > -halfDepth / 2 || (towardsTheFarSide && workedOut > -halfDepth)))
            side = workedSide;
        else if (std::abs(onSide) <= halfDepth / 2)
            continue;
        const Vec2 back = onLength > 0 ? -length : length, in = -across * side;
        if (glm::dot(way, back) < SLANTED || glm::dot(way, in) < SLANTED) continue;
        // Only where the floor goes on along that side.
        const Vec2 beside = blocker.center - in * (halfDepth + reach) - back * (halfLength - reach);
        const bool isOpen = Covers(beside, 0) && std::ranges::none_of(_blockers, [&](const Footprint& other) {
                                return &other != &blocker && other.Grown(CLEARANCE).Contains(beside);
                            });
        if (!isOpen) continue;
        // Short of the side's line he steps out as he goes on, round the corner's tip rather than into it.
        return onSide * side < halfDepth + CLEARANCE ? glm::normalize(back - in) : back;
    }
    return std::nullopt;
}

// A drag points where the player means to go. Pushed by one into what a slide along it takes him no nearer to, as the
// pocket between a machine's back and the stove beside it, the bay of a room's wall whose way out lies behind him, or
// the middle of a machine's back that he meets about square, the walker is led round by the walk to the floor just
// beyond it on the way that the drag points: sliding the way that the push drifted, or on into the corner, held the
// chef there while a player dragged at the dining room beyond, or turned him from one end to the other and back, and
// it took two or three more drags round the end to get out. The floor is that just beyond, not a few metres further:
// led to floor behind the next wall, a player steering at a mark just past a table's corner was taken back round the
// table's far end, and rocked. Where a slide along what stops the push ends at once, he is led from a metre before it,
// as to a doorway, or he would be led out of the pocket and walk straight back in. `stop` is where it stops him; the
// way to head, if he is to be led.
std::optional<Vec2> WalkMesh::RoundTowardsWhereItPoints(Spot from, Spot stop, Vec2 way, Vec2 lean, NavAreaMask areas) {
    // How many times longer than the way there as the crow flies the walk round may be: from the back of Foggy
    // Corner's office bay to the kitchen that a drag points at beyond its wall it is two and a half, and from the
    // office's corner behind the oven, while the room beside it is shut, almost three and a half. A walk that sets off
    // about the way that the push goes needs no lead.
    constexpr float DETOUR = 3.5f, STRAIGHT_ON = 0.94f;
    // How far a slide along what stops him is tried, and the share of it that it must go to run on.
    constexpr float RUN = 0.6f, RUNS_ON = 0.25f;
    // A push this far aslant, about 6 and 37 degrees off square, means to slide the way that it slants: the first
    // unless the walker has already turned to the walk, the second always. How far a slide must run on straight to lead
    // anywhere, rather than into the end of a pocket.
    constexpr float SLANTED = 0.1f, PLAINLY_SLANTED = 0.6f, LEADS_ON = 0.9f;
    // Within a doorway the way on is through it, which a slide along its jamb takes: led from there to floor past the
    // jamb's far corner, a walker who came in at a slant was turned back out and rocked in the gap.
    if (IsInADoorway(from.position)) return std::nullopt;
    const Spot pressed = SlideStraight(stop, way * LONGEST_STRIDE, areas);
    // Nor where the stride's slide off the tip of a jamb brings him into the opening beside it, from where the push
    // goes straight on: the floor beyond was that behind the room's back wall, and led round to it through the next
    // room, he turned back, slid into the opening again and rocked at its mouth. Straight on, not half of it, which a
    // push at half a right angle to a wall makes by sliding along it: led a stride out of a corner so, he counted as
    // getting through, slid back into the corner and rocked there.
    const Vec2 pushed = SlideStraight(pressed, way * PUSH, areas).position - pressed.position;
    if (glm::dot(pushed, way) > STRAIGHT_ON * PUSH) return std::nullopt;
    // A push that makes headway even where it meets something slides on by itself, unless that slide ends in a
    // corner a few steps on.
    std::optional<Vec2> side = SideToSlide(stop, way, lean, areas);
    if (!side) side = SideToSlide(pressed, way, lean, areas);
    const std::optional<Vec2> intoAPocket = SlideIntoAPocket(stop, way, areas);
    if (!side) side = intoAPocket;
    if (!side) return std::nullopt;
    const std::optional<Spot> there = FloorBeyond(pressed, way, areas);
    if (!there) return std::nullopt;
    const std::optional<Vec2> walk =
        WayOnAWalk(from, there->position, DETOUR * glm::distance(from.position, there->position), areas);
    if (!walk || glm::dot(*walk, way) > STRAIGHT_ON) return std::nullopt;
    const Vec2 heading = *walk;

    // Short of what stops him, he is led only where a slide along it ends at once, as in a pocket: he may be coming up
    // to work at it. Pressed against it, he is left to a slide that sets off the walk's way.
    const Vec2 slant = glm::normalize(way + *side);
    const Vec2 slid = SlideStraight(stop, slant * RUN, areas).position - stop.position;
    const bool runsOn = glm::length(slid) >= RUNS_ON * RUN;
    const bool isPressed = glm::distance(stop.position, from.position) < STALL;
    if (runsOn && (!isPressed || glm::dot(slid, heading) > 0)) return std::nullopt;
    // Nor against a push that slants along what he meets, as a thumb does that slides the chef along a machine or a
    // wall, where the slide leads on: only out of a pocket's end does a slanted push need the lead. Once he has turned
    // to the walk he keeps to it at a slight slant: the slant changes as he goes, and the walk and the slide took
    // turns.
    const float drift =
        glm::dot(SlideStraight(pressed, way * LONGEST_STRIDE, areas).position - pressed.position, *side) /
        LONGEST_STRIDE;
    const Vec2 first = SlideStraight(pressed, slant * LONGEST_STRIDE, areas).position - pressed.position;
    const Vec2 along = glm::length(first) > STALL ? glm::normalize(first) : *side;
    // A slide that ends in a corner a few steps on leads nowhere once he has turned to the walk: led out of the
    // office's corner, he was slid back into it from a metre out, and rocked there.
    const bool hasTurned = glm::dot(lean, heading) > 0;
    const bool leadsOn = !(intoAPocket && hasTurned) &&
                         glm::distance(SlideStraight(pressed, along, areas).position, pressed.position) > LEADS_ON;
    // Pressed into a corner, the push on its own goes nowhere, so its drift says nothing; the slide out of it along
    // what it meets at a slant makes headway the way that the drag points, and led round to the floor beyond instead he
    // took a step, met the same corner from there and rocked.
    const bool slidesOnItsWay =
        isPressed && drift < SLANTED && glm::dot(slid, way) > PLAINLY_SLANTED * glm::length(slid);
    if (runsOn && leadsOn && (drift > PLAINLY_SLANTED || slidesOnItsWay || (drift > SLANTED && !hasTurned)))
        return std::nullopt;
    return heading;
}

// Whether a push along `way` from `from` goes nowhere, nor one at half a right angle to either side of it: he stands in
// a corner that it points into, not against a face that it meets square.
bool WalkMesh::IsInACorner(Spot from, Vec2 way, NavAreaMask areas) {
    const Vec2 across(-way.y, way.x);
    return std::ranges::all_of(std::array{way, glm::normalize(way + across), glm::normalize(way - across)},
                               [&](Vec2 push) {
                                   const Spot pushed = SlideStraight(from, push * LONGEST_STRIDE, areas);
                                   return glm::distance(pushed.position, from.position) < STALL;
                               });
}

// Where a push along `way` from `from` slides along what it meets into a corner within a few metres, where it goes no
// further, the side (of unit length, across the push) that it slides to.
std::optional<Vec2> WalkMesh::SlideIntoAPocket(Spot from, Vec2 way, NavAreaMask areas) {
    // How far along what it meets the slide is followed; farther than the way along a room's wall from its corner to
    // the doorway beside it.
    constexpr float REACH = 3;
    const Vec2 stride = way * LONGEST_STRIDE;
    Spot at = from;
    for (float slid = 0; slid < REACH;) {
        const Spot next = SlideStraight(at, stride, areas);
        const float moved = glm::distance(next.position, at.position);
        if (moved < STALL) break;
        slid += moved;
        at = next;
    }
    const Vec2 across(-way.y, way.x);
    const float drift = glm::dot(at.position - from.position, across);
    if (glm::distance(at.position, from.position) >= REACH || std::abs(drift) < STALL) return std::nullopt;
    return drift > 0 ? across : -across;
}

// Whether `at` lies in the gap of a doorway, between its jambs and no further from the wall's line than a jamb is deep.
bool WalkMesh::IsInADoorway(Vec2 at) const {
    // How far either side of the wall's line a jamb reaches, the walker's clearance from it included.
    constexpr float JAMB_DEPTH = 0.8f;
    return std::ranges::any_of(_doorways, [&](const Doorway& doorway) {
        const Vec2 off = at - doorway.middle, across(-doorway.along.y, doorway.along.x);
        return std::abs(glm::dot(off, doorway.along)) <= doorway.width / 2 + NavTile::CELL_SIZE &&
               std::abs(glm::dot(off, across)) <= JAMB_DEPTH;
    });
}

// The floor that the walker can reach nearest beyond what a push along `way` from `pressed` meets, within a few metres.
std::optional<WalkMesh::Spot> WalkMesh::FloorBeyond(Spot pressed, Vec2 way, NavAreaMask areas) {
    constexpr float REACH = 3, ON_THE_FLOOR = 2 * NavTile::CELL_SIZE;
    const Islands& islands = IslandsFor(areas);
    const auto reachable = [&](const Spot& spot) { return IslandOf(spot, islands) == IslandOf(pressed, islands); };
    bool isPast = false;
    for (float aim = NavTile::CELL_SIZE; aim <= REACH; aim += NavTile::CELL_SIZE) {
        const std::optional<Spot> spot = NearestWhere(pressed.position + way * aim, ON_THE_FLOOR, areas, reachable);
        if (!spot) {
            isPast = true;
        } else if (isPast) {
            return spot;
        }
    }
    return std::nullopt;
}

// Pushed into the long side of a counter, a walker is led round it by the shorter way to where the push would have
// come out on its far side: sliding the way that the push drifted, a drag from the dining room at the till's footprints
// behind it, a little off square, took the chef along the guests' side to the far end, and he came round to the till
// only after three drags; steered on at the till, he rocked opposite it. The way to head, if he stands at one.
std::optional<Vec2> WalkMesh::RoundToTheFarSide(Spot from, Vec2 way, NavAreaMask areas) {
    // How far from square the push may be, how far beyond the clearance the walker still stands against the side or
    // beyond its end, at its corner, and how far past the far side's clearance the push is taken to aim. A walk round
    // that is much longer than round the counter itself leads elsewhere: through the next room, or back along a wall.
    constexpr float INTO = 0.5f, PRESSED = 3 * NavTile::CELL_SIZE, PAST = 0.3f, LONGEST_DETOUR = 3;
    for (const Footprint& blocker : _blockers) {
        if (!blocker.hasSides) continue;
        const auto [length, across, halfLength, halfDepth] = SidesOf(blocker);
        const Vec2 off = from.position - blocker.center;
        const float onLength = glm::dot(off, length), onSide = glm::dot(off, across), reach = CLEARANCE + PRESSED;
        if (std::abs(onLength) > halfLength + reach || std::abs(onSide) < halfDepth ||
            std::abs(onSide) > halfDepth + reach)
            continue;
        const Vec2 in = onSide > 0 ? -across : across;
        const float square = glm::dot(way, in);
        if (square < INTO) continue;
        // Where the push comes out on the far side, on the floor there.
        const float through = std::abs(onSide) + halfDepth + CLEARANCE + PAST;
        const std::optional<Spot> there = Nearest(from.position + way * (through / square), CLEARANCE + PAST, areas);
        if (!there || glm::dot(there->position - blocker.center, in) < halfDepth) continue;
        if (const std::optional<Vec2> walk =
                WayOnAWalk(from, there->position, 2 * (halfLength + halfDepth + reach) + LONGEST_DETOUR, areas))
            return walk;
    }
    return std::nullopt;
}

// The round blocker that a walker at `at` is pressed against by a push along `way`, if any: the side of its middle that
// they stand on, else the side that `lean` leans to, else none.
std::optional<Vec2> WalkMesh::SideOfRoundBlocker(Vec2 at, Vec2 way, Vec2 lean) const {
    // How far beyond the clearance a walker still counts as pressed against it: its rim is drawn a cell or two out.
    constexpr float PRESSED = 3 * NavTile::CELL_SIZE, MIDDLE = 0.02f, AIMED = 0.7f;
    const Vec2 across(-way.y, way.x);
    for (const Footprint& blocker : _blockers) {
        if (!blocker.round) continue;
        // Only a push aimed at it, not one that slides along a kerb or a wall into it, where the way round lies on
        // the side away from the wall whichever side of its middle the walker stands: turned towards the kerb, he
        // was held against a lamp post on it.
        const Vec2 off = at - blocker.center;
        const float distance = glm::length(off);
        if (distance > blocker.halfSize.x + CLEARANCE + PRESSED || glm::dot(-off, way) < AIMED * distance) continue;
        const float side = glm::dot(off, across), leaning = glm::dot(lean, across);
        if (std::abs(side) <= MIDDLE && std::abs(leaning) <= LEANING) return std::nullopt;
        const Vec2 going = (std::abs(side) > MIDDLE ? side : leaning) > 0 ? across : -across;
        // The floor goes on beside it that way: one on a kerb or by a wall is gone round on its open side, which the
        // slides find.
        const Vec2 beside = blocker.center + going * (blocker.halfSize.x + CLEARANCE + PRESSED);
        const bool isOpen = Covers(beside, 0) && std::ranges::none_of(_blockers, [&](const Footprint& other) {
                                return &other != &blocker && other.Grown(CLEARANCE).Contains(beside);
                            });
        return isOpen ? std::optional(going) : std::nullopt;
    }
    return std::nullopt;
}

// A walker pushed into a wall close to square beside a doorway means to go through it: not on along the wall the way
// that the push drifts, nor to stay in the corner that the wall makes there with a prop or a counter. They set off on
// the walk through the doorway, the nearest if several lead through. `stop` is where the push stops them.
std::optional<Vec2> WalkMesh::WayToDoorway(Spot from, Spot stop, Vec2 step, NavAreaMask areas) {
    const float length = glm::length(step);
    std::optional<Vec2> heading;
    float shortest = std::numeric_limits<float>::max();
    for (const Doorway& doorway : _doorways) {
        if (const std::optional<Vec2> way = WayThrough(doorway, from, stop, step / length, length, areas, shortest))
            heading = way;
    }
    return heading;
}

// A walker pushed close to square into a wall, or a building site's fence, within a metre or so of where it ends, with
// the floor open round that end the way that the push goes, means to go round it, as through a doorway whose jamb he
// has met: sliding the way that the push drifted took him along the wall away from its end, the length of the room,
// where a player aimed from beside the guests' line at the offices round the dining room's corner. Only walls and
// fences: what stands in a room is slid along, a counter is gone round by its own rule, and round things by theirs.
// `stop` is where the push meets it; the way to head, if he is to be led.
std::optional<Vec2> WalkMesh::RoundAWallsEnd(Spot from, Spot stop, Vec2 way, NavAreaMask areas) {
    // Half the length of a wall at the least, and at most half its thickness; a building site's fence is deep as well
    // as long, and a counter or a row of shelves is neither. How far beyond the clearance a walker still counts as
    // pressed against it, and how far off square the push may be: 40 degrees, beyond which it means to go along it.
    constexpr float LONG = 2, THIN = 0.25f, DEEP = 1.5f, PRESSED = 3 * NavTile::CELL_SIZE, SQUARE_ENOUGH = 0.77f;
    // How far along it the end may lie, as far as a doorway's funnel reaches (a drag left and a little down from beside
    // the first stage's guests' line met the dining room's side 2.4 m from its end, and slid him to the front door),
    // and the slide round it to where the push gets through, past the clearance of the wall that may meet it there and
    // that wall's thickness; how far past the end the walk leads, and how much longer than round the end as the crow
    // flies it may be.
    constexpr float NEAR_THE_END = 2.5f, ROUND_THE_END = NEAR_THE_END + 2 * CLEARANCE + 0.4f;
    constexpr float THROUGH = 0.5f, DETOUR = 1.5f;
    // The face that he stands before, of a long thing that he is pressed against: the one whose line he is furthest
    // out past. Where two walls meet at a corner he stands before the end of one and the face of the other.
    std::optional<Vec2> out;
    for (const Footprint& blocker : _blockers) {
        const float halfLength = std::max(blocker.halfSize.x, blocker.halfSize.y);
        const float halfDepth = std::min(blocker.halfSize.x, blocker.halfSize.y);
        if (blocker.hasSides || blocker.round || halfLength < LONG || (halfDepth > THIN && halfDepth < DEEP) ||
            !blocker.Grown(CLEARANCE + PRESSED).Contains(stop.position))
            continue;
        const Vec2 up(-blocker.right.y, blocker.right.x), off = stop.position - blocker.center;
        const Vec2 outside = glm::abs(Vec2(glm::dot(off, blocker.right), glm::dot(off, up))) - blocker.halfSize;
        const Vec2 face = outside.x > outside.y ? blocker.right * std::copysign(1.f, glm::dot(off, blocker.right))
                                                : up * std::copysign(1.f, glm::dot(off, up));
        if (glm::dot(way, -face) >= SQUARE_ENOUGH) out = face;
    }
    if (!out) return std::nullopt;
    const Vec2 along(-out->y, out->x);
    const Opening one = OpeningAlong(stop, way, along, ROUND_THE_END, areas);
    const Opening other = OpeningAlong(stop, way, -along, ROUND_THE_END, areas);
    if (one.opens == other.opens) return std::nullopt;
    const Opening& end = one.opens ? one : other;
    const std::optional<Spot> there = Nearest(end.at.position + way * THROUGH, THROUGH, areas);
    if (!there) return std::nullopt;
    return WayOnAWalk(from, there->position, glm::distance(from.position, stop.position) + end.run + THROUGH + DETOUR,
                      areas);
}

// The way to head (of unit length) on the walk from `from` to `to`, where the walk gets there and is no longer than
// `longest`: where it would have him a stride on, since its first corner often lies nearer than a step.
std::optional<Vec2> WalkMesh::WayOnAWalk(Spot from, Vec2 to, float longest, NavAreaMask areas) {
    std::vector<Vec2>& corners = _wayCorners;
    FindPath(from, to, areas, corners);
    float walk = 0;
    for (size_t i = 1; i < corners.size(); ++i) walk += glm::distance(corners[i - 1], corners[i]);
    if (corners.size() < 2 || glm::distance(corners.back(), to) > NavTile::CELL_SIZE || walk > longest)
        return std::nullopt;
    const Vec2 ahead = AheadOnTheWalk(corners, LONGEST_STRIDE);
    if (glm::distance(ahead, from.position) < STALL) return std::nullopt;
    return glm::normalize(ahead - from.position);
}

namespace {

// Whether a walker at `at` is pressed against something no larger than what stands in a room for show: a pot, a
// plant's leaves, a piano.
bool IsPressedAgainstAProp(const std::vector<Footprint>& blockers, Vec2 at) {
    // Half the length of a piano, and how far beyond the clearance a walker still counts as pressed against it: its rim
    // is drawn a cell or two out.
    constexpr float PROP_REACH = 0.8f, PRESSED = 3 * NavTile::CELL_SIZE;
    return std::ranges::any_of(blockers, [&](const Footprint& blocker) {
        return !blocker.hasSides && std::max(blocker.halfSize.x, blocker.halfSize.y) <= PROP_REACH &&
               blocker.Grown(WalkMesh::CLEARANCE + PRESSED).Contains(at);
    });
}

}  // namespace

// Where the push along `way` stops the walker against the doorway's wall, or against what stands before it, the way to
// set off on the walk through the doorway, if that is shorter than `shortest`, which it then becomes.
std::optional<Vec2> WalkMesh::WayThrough(const Doorway& doorway, Spot from, Spot stop, Vec2 way, float length,
                                         NavAreaMask areas, float& shortest) {
    // A push further than 50 degrees off square means to go along the wall. A single key pushes at 45 degrees to the
    // walls, since the camera stands at 45 degrees to them: held towards a pad inside from beside the door, it slid
    // the chef along the wall away from the door.
    constexpr float SQUARE_ENOUGH = 0.64f;
    // How far along the wall beyond the doorway's sides it draws a walker in, and how far before the wall's line: from
    // a plant or a barrel by the wall, and from the corner that crates or a counter's end make with a wall across.
    // Pushed square on, within 20 degrees, he is led only from the wall itself: further out what he meets stands in
    // the room, a machine or a counter that he has come up to and whose mark he stands on, and a push square into it
    // slides him along it anyway.
    constexpr float FUNNEL_REACH = 2.5f, FUNNEL_DEPTH = 2.5f, AT_THE_WALL = 1.3f, SQUARE_ON = 0.94f;
    // How far beyond the wall's line the walk leads, and how much longer than along the wall and straight through it
    // may be, round what stands beside the doorway.
    constexpr float BEYOND = 1, DETOUR = 2;
    const Vec2 across(-doorway.along.y, doorway.along.x);
    const Vec2 into = glm::dot(way, across) < 0 ? -across : across;
    const float square = glm::dot(way, into);
    if (square < SQUARE_ENOUGH) return std::nullopt;
    const Vec2 off = stop.position - doorway.middle;
    const float before = -glm::dot(off, into), beside = std::abs(glm::dot(off, doorway.along));
    // The walk stays as near the wall, so that he is led on from anywhere along it. A pot or a plant that stops a push
    // square on stands by the wall, not in the room: pushed into one beside an entrance, he slid off along it, away
    // from the entrance.
    const float depth =
        square > SQUARE_ON && !IsPressedAgainstAProp(_blockers, stop.position) ? AT_THE_WALL : FUNNEL_DEPTH;
    const auto isBefore = [&](Vec2 point) { return -glm::dot(point - doorway.middle, into) <= depth; };
    if (before <= 0 || !isBefore(stop.position) || beside > doorway.width / 2 + FUNNEL_REACH) return std::nullopt;
    // A push that, held on, takes him through by itself needs no lead.
    const float fromBefore = -glm::dot(from.position - doorway.middle, into);
    const float fromBeside = std::abs(glm::dot(from.position - doorway.middle, doorway.along));
    const Spot held = SlideStraight(from, way * (fromBefore / square + BEYOND / 2), areas);
    if (glm::dot(held.position - doorway.middle, into) > 0) return std::nullopt;

    std::vector<Vec2> corners;
    FindPath(from, doorway.middle + into * BEYOND, areas, corners);
    float walk = 0;
    for (size_t i = 1; i < corners.size(); ++i) walk += glm::distance(corners[i - 1], corners[i]);
    if (glm::dot(corners.back() - doorway.middle, into) < BEYOND / 2 ||
        walk > std::min(shortest, fromBeside + fromBefore + BEYOND + DETOUR) || !std::ranges::all_of(corners, isBefore))
        return std::nullopt;
    shortest = walk;
    // He heads for where the walk would have him a stride or a step on: its first corner lies on the rim of the
    // doorway's jamb, often nearer than a step.
    const Vec2 ahead = AheadOnTheWalk(corners, std::max(length, LONGEST_STRIDE));
    if (glm::distance(ahead, from.position) < STALL) return std::nullopt;
    return glm::normalize(ahead - from.position);
}

// At the jamb of a doorway, or the end of a wall, a short step can be caught on the rim of its corner where a stride
// goes round it and on: then the walker heads where that stride takes them, or they would rock between the jamb and
// the wall. Only where a push square to what they slide along gets on through a metre, and the slide is neither
// nothing, as in a corner, nor most of the step.
std::optional<Vec2> WalkMesh::WayRoundARim(Spot from, Vec2 step, Vec2 moved, NavAreaMask areas) {
    // The share of the step beyond which a slide goes on along what it meets, and the least one; a metre's push.
    constexpr float MOST = 0.77f, LEAST = STALL / 10, THROUGH = 1;
    // The walls of rooms run along the axes, but the rim of a jamb's corner is round: a slide along it drifts a
    // little off the wall.
    constexpr float NEAR_AN_AXIS = 0.97f;
    const float length = glm::length(step), slid = glm::length(moved);
    if (slid > MOST * length || slid < LEAST) return std::nullopt;
    const Vec2 way = step / length;
    Vec2 drift = moved / slid;
    if (std::max(std::abs(drift.x), std::abs(drift.y)) > NEAR_AN_AXIS)
        drift = std::abs(drift.x) > std::abs(drift.y) ? Vec2(std::copysign(1.f, drift.x), 0)
                                                      : Vec2(0, std::copysign(1.f, drift.y));
    if (glm::dot(drift, way) > MOST) return std::nullopt;
    const Vec2 into = glm::normalize(way - drift * glm::dot(way, drift));
    if (glm::dot(SlideStraight(from, way * THROUGH, areas).position - from.position, into) < THROUGH / 2)
        return std::nullopt;
    const Vec2 stride = SlideStraight(from, way * LONGEST_STRIDE, areas).position - from.position;
    if (glm::dot(stride, way) < STALL) return std::nullopt;
    return glm::normalize(stride);
}

// Whether a push of that length along `way` from `from` gets half as far.
bool WalkMesh::GetsThrough(Spot from, Vec2 way, NavAreaMask areas, float push) {
    return glm::dot(SlideStraight(from, way * push, areas).position - from.position, way) > push / 2;
}

// Slides from `from` along `along`, up to `reach`, until a push along `way` gets through or the slide stops. A slide
// that no longer goes on along `along` has stopped, though it may still creep along the rim of a corner, back the way
// that the push came from: a push from there only wins back that creep, and read as an opening where a bay's corner is
// cut off a little.
WalkMesh::Opening WalkMesh::OpeningAlong(Spot from, Vec2 way, Vec2 along, float reach, NavAreaMask areas, float push) {
    Opening opening{.at = from};
    while (opening.run < reach) {
        const Spot next = SlideStraight(opening.at, along * LONGEST_STRIDE, areas);
        const float stride = glm::distance(next.position, opening.at.position);
        // The floor nearest to where a stride aims can lie beyond the corner of a wall thinner than a stride, where
        // the mesh joins up again further round: that is where the slide ends, not where it goes on.
        const bool jumps = !IsBeside(*_mesh, opening.at.polygon, next.polygon) &&
                           !NearestWhere((opening.at.position + next.position) / 2.f, NavTile::CELL_SIZE, areas,
                                         [](const Spot&) { return true; });
        if (stride < STALL || glm::dot(next.position - opening.at.position, along) < STALL || jumps) return opening;
        opening.at = next;
        opening.run += stride;
        if (GetsThrough(opening.at, way, areas, push)) {
            opening.opens = true;
            return opening;
        }
    }
    return opening;
}

void WalkMesh::FindPath(Spot from, Vec2 goal, NavAreaMask areas, std::vector<Vec2>& corners) {
    corners.assign(1, from.position);
    const Islands& islands = IslandsFor(areas);
    const auto reachable = [&](const Spot& spot) { return IslandOf(spot, islands) == IslandOf(from, islands); };
    const auto onItsSide = [&](const Spot& spot) { return reachable(spot) && !IsWallBetween(goal, spot.position); };
    std::optional<Spot> to = NearestWhere(goal, FOOTING_SEARCH_DISTANCE, areas, onItsSide);
    if (!to) to = NearestWhere(goal, ANY_DISTANCE, areas, reachable);
    if (!to) return;

    const dtQueryFilter filter = FilterFor(areas);
    const Vec3 start = Raised(from.position);
    const Vec3 end = Raised(to->position);
    std::array<dtPolyRef, MAX_PATH_POLYGONS> corridor;
    int corridorLength = 0;
    _query->findPath(from.polygon, to->polygon, &start.x, &end.x, &filter, corridor.data(), &corridorLength,
                     MAX_PATH_POLYGONS);

    std::array<Vec3, MAX_PATH_CORNERS> bends;
    std::array<dtPolyRef, MAX_PATH_CORNERS> polygons;
    int count = 0;
    _query->findStraightPath(&start.x, &end.x, corridor.data(), corridorLength, &bends[0].x, nullptr, polygons.data(),
                             &count, MAX_PATH_CORNERS);

    // The corridor can bend round the corner of a tile on open floor, so walk to the farthest bend in sight.
    for (int at = 0; at < count - 1;) {
        int next = count - 1;
        while (next > at + 1 && !IsInSight(*_query, filter, {Flat(&bends[at].x), polygons[at]}, bends[next])) --next;
        corners.push_back(Flat(&bends[next].x));
        at = next;
    }
}

const WalkMesh::Islands& WalkMesh::IslandsFor(NavAreaMask areas) {
    const auto known = std::ranges::find(_islands, areas, &Islands::areas);
    if (known != _islands.end()) return *known;

    Islands& islands = _islands.emplace_back(Islands{areas, std::vector(_firstIndexOfTile.back(), NO_ISLAND), {}});
    ForEachPolygon(_origin, ANY_DISTANCE, areas, [&](dtPolyRef ref, const dtMeshTile&, const dtPoly&) {
        if (islands.ofPolygon[IndexOf(ref)] == NO_ISLAND) islands.sizes.push_back(Flood(ref, islands));
    });
    return islands;
}

// Marks everything connected to `start` as the next island and returns its size.
float WalkMesh::Flood(std::uint32_t start, Islands& islands) const {
    float size = 0;
    for (std::vector<dtPolyRef> open{start}; !open.empty();) {
        const dtPolyRef ref = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        _mesh->getTileAndPolyByRefUnsafe(ref, &tile, &polygon);
        int& island = islands.ofPolygon[IndexOf(ref)];
        if (island != NO_ISLAND || !(polygon->flags & islands.areas)) continue;

        island = static_cast<int>(islands.sizes.size());
        size += SizeOf(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
    return size;
}

std::size_t WalkMesh::IndexOf(std::uint32_t polygon) const {
    return _firstIndexOfTile[_mesh->decodePolyIdTile(polygon)] + _mesh->decodePolyIdPoly(polygon);
}
