#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh.h"

class Component;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

// Knows the enabled surfaces, obstacles and agents, and moves the agents each frame.
class NavigationWorld : public Object {
public:
    // Someone this far from walkable ground, as on a chair or behind a counter, still counts as on it.
    static constexpr float REACH = 1.5f;

    NavigationWorld();

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    // Obstacles are cut out together, at the next question, so restoring a whole stage costs one rebuild.
    void PlaceSoon(NavMeshObstacle& obstacle);
    void PlaceObstacles();
    // Changes whenever a surface comes or goes.
    int Revision() const { return _revision; }
    // For a frame that has built a great deal of ground, as a whole stage: walkers stand still for the rest of it, and
    // the next frame's step builds every surface's mesh before anyone walks, so that no frame carries both. A question
    // asked in between is still answered from an up-to-date mesh.
    void BuildNextFrame();

    // The most recently enabled surface whose floors hold the point.
    Ref<NavMeshSurface> SurfaceUnder(const Vec3& point) const;
    // The surface above the walker in the hierarchy, else the one under the point, else the nearest.
    Ref<NavMeshSurface> SurfaceFor(const Vec3& point, const Ref<Component>& walker = {});
    NavMeshPath CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas, const Ref<Component>& walker);
    // The same into `path`, whose storage is kept: a walk asked for every frame allocates nothing once it has room.
    void CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas, const Ref<Component>& walker,
                       NavMeshPath& path);

private:
    struct Walker {
        Vec3 position;
        Vec3 heading;  // Zero while standing.
    };

    void Step();
    float Crowding(size_t index) const;

    std::vector<Ref<NavMeshSurface>> _surfaces;
    std::vector<Ref<NavMeshObstacle>> _obstacles, _unplaced;
    std::vector<Ref<NavMeshAgent>> _agents;
    std::vector<Walker> _walkers;
    // The corners of the last walk on its ground, kept for the next.
    std::vector<Vec2> _corners;
    int _revision = 0;
    int64_t _buildFrame = 0;
};
