/*
 * Answers questions about paths over all enabled surfaces, and moves the agents once per
 * navigation phase. A question picks a surface, is put into that surface's ground space, and comes
 * back in world space. Obstacles wait in a queue that is emptied before a surface is chosen and in
 * every step, so neither works on ground that lacks them. Within a step the order is obstacles,
 * then a postponed build, then a snapshot of all walkers, then their moves.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"

NavigationWorld::NavigationWorld() {
    Runtime::Current().On(Phase::Navigation).Add(this, [this] { Step(); });
}

void NavigationWorld::Add(NavMeshSurface& surface) {
    // The newest goes first, so that the first match in SurfaceUnder is the most recently enabled
    // surface.
    _surfaces.insert(_surfaces.begin(), surface);
    // Any obstacle may stand on the new surface, so all are placed again. This list includes those
    // that were still waiting.
    _unplaced = _obstacles;
    ++_revision;
}

void NavigationWorld::Remove(NavMeshSurface& surface) {
    std::erase(_surfaces, Ref(&surface));
    ++_revision;
}

void NavigationWorld::Add(NavMeshObstacle& obstacle) {
    _obstacles.emplace_back(obstacle);
    PlaceSoon(obstacle);
}

void NavigationWorld::Remove(NavMeshObstacle& obstacle) { std::erase(_obstacles, Ref(&obstacle)); }
void NavigationWorld::Add(NavMeshAgent& agent) { _agents.emplace_back(agent); }
void NavigationWorld::Remove(NavMeshAgent& agent) { std::erase(_agents, Ref(&agent)); }

void NavigationWorld::BuildNextFrame() { _buildFrame = Time::FrameCount() + 1; }

void NavigationWorld::PlaceSoon(NavMeshObstacle& obstacle) { _unplaced.emplace_back(obstacle); }

void NavigationWorld::PlaceObstacles() {
    for (const Ref<NavMeshObstacle>& obstacle : _unplaced) {
        // An obstacle may have been destroyed or disabled while it waited, since Remove does not
        // take it out of this queue.
        if (obstacle && obstacle->IsActiveAndEnabled()) obstacle->Place();
    }
    _unplaced.clear();
}

Ref<NavMeshSurface> NavigationWorld::SurfaceUnder(const Vec3& point) const {
    const auto found = std::ranges::find_if(_surfaces, [&](const auto& surface) { return surface->Covers(point); });
    return found == _surfaces.end() ? Ref<NavMeshSurface>() : *found;
}

Ref<NavMeshSurface> NavigationWorld::SurfaceFor(const Vec3& point, const Ref<Component>& walker) {
    PlaceObstacles();
    // A lone surface is returned however far away the point is, so callers check the distance
    // themselves, as CalculatePath does with REACH.
    if (_surfaces.size() == 1) return _surfaces.front();
    const Ref<NavMeshSurface> own = walker ? walker->GetComponentInParent<NavMeshSurface>() : nullptr;
    if (own && own->IsActiveAndEnabled()) return own;
    if (const Ref<NavMeshSurface> under = SurfaceUnder(point)) return under;

    Ref<NavMeshSurface> nearest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<NavMeshSurface>& surface : _surfaces) {
        // The best distance so far limits the next search: after a spot 3 away, other surfaces are
        // searched only within 3. The search is flat, so the distance is measured again in the
        // world, where height counts too.
        const auto spot = surface->Ground().Nearest(surface->ToGround(point), least, ALL_NAV_AREAS);
        if (!spot || Distance(surface->ToWorld(spot->position), point) >= least) continue;
        least = Distance(surface->ToWorld(spot->position), point);
        nearest = surface;
    }
    return nearest;
}

NavMeshPath NavigationWorld::CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas,
                                           const Ref<Component>& walker) {
    NavMeshPath path;
    CalculatePath(from, to, areas, walker, path);
    return path;
}

void NavigationWorld::CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas, const Ref<Component>& walker,
                                    NavMeshPath& path) {
    constexpr float SAME_PLACE = 0.05f;
    // An early return leaves the path Invalid and without corners, whatever it held before.
    path.status = NavMeshPathStatus::Invalid;
    path.corners.clear();
    const Ref<NavMeshSurface> surface = SurfaceFor(from, walker);
    if (!surface) return;
    WalkMesh& ground = surface->Ground();
    const auto start = ground.Footing(surface->ToGround(from), areas);
    if (!start || Distance(surface->ToWorld(start->position), from) > REACH) return;

    const Vec2 goal = surface->ToGround(to);
    ground.FindPath(*start, goal, areas, _corners);
    // FindPath puts the start in first, so there is a last corner even when it finds no way.
    const float shortfall = Distance(_corners.back(), goal);
    const float unavoidable = Distance(ground.Footing(goal, ALL_NAV_AREAS)->position, goal);

    // A goal inside a table, 0.6 from the nearest floor, counts as reached by a walk that ends up
    // to 0.65 away. If the nearest floor is behind a closed door and the walk ends 1.0 away, it is
    // Partial, as is any walk that ends more than REACH from the goal.
    const bool arrives = shortfall <= std::min(unavoidable + SAME_PLACE, REACH);
    path.status = arrives ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    for (const Vec2& corner : _corners) path.corners.push_back(surface->ToWorld(corner));
}

void NavigationWorld::Step() {
    // Comes before PlaceObstacles, so that whatever this queues is cut out in the same step.
    for (const Ref<NavMeshObstacle>& obstacle : _obstacles) obstacle->WatchTransform();
    PlaceObstacles();
    if (Time::FrameCount() < _buildFrame) return;
    // Zero means that no build is pending. After BuildNextFrame in frame 100, a step still to come
    // in that frame stops above, and the step of frame 101 builds, clears the mark and goes on to
    // the walkers.
    if (std::exchange(_buildFrame, 0) != 0) {
        for (const Ref<NavMeshSurface>& surface : _surfaces) surface->Ground().Refresh();
    }
    _walkers.clear();
    for (const Ref<NavMeshAgent>& agent : _agents) {
        agent->CatchUp();
        // All positions are taken before anyone moves, so crowding does not depend on the order of
        // the agents. Crowding relies on both lists having the same indices.
        _walkers.push_back({agent->_position, agent->Heading()});
    }
    for (size_t i = 0; i < _agents.size(); ++i) _agents[i]->Advance(Time::Delta(), Crowding(i));
}

// How much this walker wants to step aside, from -1 (to its left) to 1 (to its right).
float NavigationWorld::Crowding(size_t index) const {
    constexpr float PERSONAL_SPACE = 1.6f;
    constexpr float DEAD_AHEAD = 0.05f;
    const auto [position, heading] = _walkers[index];
    if (heading == Vec::ZERO) return 0;

    float push = 0;
    for (size_t i = 0; i < _walkers.size(); ++i) {
        const Vec3 away = _walkers[i].position - position;
        const float squared = away.x * away.x + away.z * away.z;
        if (squared >= PERSONAL_SPACE * PERSONAL_SPACE || i == index) continue;
        // Positive when the other is to the right: heading along +z, one at +x gives a positive
        // value. Height plays no part.
        const float toRight = away.x * heading.z - away.z * heading.x;
        // Two who meet both keep right; two on the same way take a side each.
        const bool sameWay = glm::dot(_walkers[i].heading, heading) > 0;
        // Of two going the same way in line, the one with the higher index goes left and the other
        // right. A standing walker has no heading, so it is never on the same way and is passed on
        // the right.
        const bool goLeft = std::abs(toRight) > DEAD_AHEAD ? toRight > 0 : sameWay && i < index;
        // The push grows from 0 at 1.6 away to 1 at 0.8, where one neighbour alone reaches the
        // limit. Neighbours on opposite sides cancel out.
        push += (goLeft ? -2.f : 2.f) * (1 - std::sqrt(squared) / PERSONAL_SPACE);
    }
    return Clamp(push, -1, 1);
}
