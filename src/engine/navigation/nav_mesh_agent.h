#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/walk_mesh.h"
#include "engine/scene/transform.h"

class NavMeshSurface;

// Walks its object over the navigation mesh, and always arrives: a destination that cannot be reached becomes the
// nearest point that can, and other agents only make it sway aside. It takes up whatever position its transform is
// given, and glides out of anything that is built on top of it. Disabling it drops its destination.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    // Degrees a second.
    float angularSpeed = 720;
    NavAreaMask areaMask = ALL_NAV_AREAS;

    // Plans the walk at once, so no path is ever pending. Where there is no ground at all the walk is a straight line.
    // False for a disabled agent.
    bool SetDestination(const Vec3& destination);
    void ResetPath();
    bool HasPath() const { return _nextCorner < _corners.size(); }
    // Where the walk ends; the agent's own position without one.
    Vec3 Destination();
    // 0 without a destination.
    float RemainingDistance();

    // Steers it by hand: goes as far as the walls allow, sliding along them.
    void Move(const Vec3& step);
    // The way to steer by hand for a push along `way`: the way itself, or where that runs into something, square on or
    // at a slant, the way that `WalkMesh::WayToSteer` picks, of the same length. `lean` is the way it faces; `atSides`
    // what a push into a counter means.
    Vec3 SteeringWay(const Vec3& way, const Vec3& lean, WalkMesh::AtSides atSides = WalkMesh::AtSides::Slide);
    bool IsOnNavMesh();
    // From where it stands, enabled or not.
    NavMeshPath CalculatePath(const Vec3& target);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    void CatchUp();
    void FindFooting(bool atAnyDistance);
    void Plan();
    void Advance(float seconds, float crowding);
    void Walk(float distance);
    void Show();
    Vec3 Heading() const;
    float PathLength() const;

    // Its point on the mesh, and how far from there the object is shown.
    Vec3 _position{0}, _offset{0};
    Vec3 _shownAt{0};

    Ref<NavMeshSurface> _surface;
    // Empty while off the mesh, and once it has walked away from where it was found.
    std::optional<WalkMesh::Spot> _spot;
    bool _located = false, _onMesh = false;
    NavAreaMask _locatedWith = 0;
    int _worldRevision = 0, _groundRevision = 0;

    Vec3 _goal{0};
    std::vector<Vec3> _corners;
    std::vector<Vec2> _groundCorners;
    size_t _nextCorner = 0;
    bool _arriving = false;
};
