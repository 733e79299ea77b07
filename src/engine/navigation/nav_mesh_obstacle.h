#pragma once

#include <optional>

#include "engine/navigation/footprint.h"
#include "engine/scene/transform.h"

class NavMeshSurface;

// Blocks the ground under a box or a cylinder while it is enabled. It cuts the surface above it in the hierarchy, else
// the one that it stands on. One that moves or grows is cut out afresh when it has come to rest.
class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Cylinder };

    Shape shape = Shape::Box;
    // A box with a side to work at and a side to queue at, as a counter (`Footprint::hasSides`). Set before it is
    // enabled.
    bool hasSides = false;
    // Where such a box is worked from, in its own space (`Footprint::workedFrom`). Set before it is enabled.
    std::optional<Vec3> workedFrom;

    const Vec3& Center() const { return _center; }
    // A cylinder's diameter is the x.
    const Vec3& Size() const { return _size; }
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    void NoteChange();
    void WatchTransform();
    void Place();
    void Lift();
    std::optional<Footprint> FootprintOn(const NavMeshSurface& surface) const;

    Vec3 _center{0};
    Vec3 _size{1};
    Ref<NavMeshSurface> _surface;
    std::optional<Footprint> _cut;
    Mat4 _lastPose{1};
    bool _moving = false;
};
