#pragma once

#include "engine/navigation/walk_mesh.h"
#include "engine/scene/transform.h"

// One flat piece of ground to walk on, at its object's height: a stage, or the world map. It is described in its
// object's own space and may be moved and turned, but not tilted or scaled.
class NavMeshSurface : public Component {
public:
    // Where a walker's centre may be; rectangles are (x, z). Where floors overlap, the later one's area holds.
    void AddFloor(const Rect& floor, NavArea area = NavArea::Walkable);
    // A wall or a prop that is always there. Walkers keep WalkMesh::CLEARANCE from it, so a way through needs a
    // gap of 0.9 or more. A round one is a disc as wide as the larger side, which a walker slides round.
    void AddBlocker(const Vec3& center, const Vec3& size, float yaw = 0, bool round = false);
    // An opening of that width in a wall that runs along the object's x axis turned by `yaw`, which a walker pushed
    // into the wall beside it is led through.
    void AddDoorway(const Vec3& middle, float yaw, float width);

    WalkMesh& Ground() { return _ground; }
    bool Covers(const Vec3& point) const;
    Vec2 ToGround(const Vec3& point) const;
    Vec3 ToWorld(Vec2 point) const { return transform->TransformPoint({point.x, 0, point.y}); }

    void OnEnable() override;
    void OnDisable() override;

private:
    WalkMesh _ground;
};
