/*
 * Keeps one footprint cut out of one surface's ground for each enabled obstacle. Changes of size,
 * centre or pose ask the navigation world for a later placing, and `Place` then swaps the old cut
 * for the new one. `_surface` and `_cut` together remember what has to be taken back.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"

namespace {

constexpr float NEGLIGIBLE = 0.01f;

bool AreAlike(const Footprint& a, const Footprint& b) {
    return Distance(a.center, b.center) + Distance(a.halfSize, b.halfSize) + Distance(a.right, b.right) < NEGLIGIBLE;
}

}  // namespace

void NavMeshObstacle::SetCenter(const Vec3& center) {
    _center = center;
    NoteChange();
}

void NavMeshObstacle::SetSize(const Vec3& size) {
    _size = size;
    NoteChange();
}

void NavMeshObstacle::OnEnable() { PerRun<NavigationWorld>().Add(*this); }

void NavMeshObstacle::OnDisable() {
    PerRun<NavigationWorld>().Remove(*this);
    Lift();
}

void NavMeshObstacle::NoteChange() {
    if (IsActiveAndEnabled()) PerRun<NavigationWorld>().PlaceSoon(*this);
}

// A changed pose only marks the obstacle as moving. The first look that finds the pose unchanged
// again asks for the placing, so the ground is not cut anew at each step of a movement.
void NavMeshObstacle::WatchTransform() {
    const Mat4& pose = transform->LocalToWorld();
    if (pose != _lastPose) {
        _lastPose = pose;
        _moving = true;
    } else if (std::exchange(_moving, false)) {
        NoteChange();
    }
}

void NavMeshObstacle::Place() {
    _lastPose = transform->LocalToWorld();
    Ref<NavMeshSurface> surface = GetComponentInParent<NavMeshSurface>(true);
    if (!surface) surface = PerRun<NavigationWorld>().SurfaceUnder(transform->Position());
    const std::optional<Footprint> cut = surface ? FootprintOn(*surface) : std::nullopt;
    // Leaves the ground untouched when the cut would be nearly the same. `Lift` empties `_cut` on
    // disabling, so an obstacle enabled again gets past this check.
    if (surface == _surface && cut && _cut && AreAlike(*cut, *_cut)) return;

    // Has to run before `_surface` and `_cut` are replaced, as it removes the old cut from the old
    // surface.
    Lift();
    _surface = surface;
    _cut = cut;
    if (cut) surface->Ground().AddBlocker(*cut);
}

void NavMeshObstacle::Lift() {
    if (_surface && _cut) _surface->Ground().RemoveBlocker(*_cut);
    _cut.reset();
}

std::optional<Footprint> NavMeshObstacle::FootprintOn(const NavMeshSurface& surface) const {
    const auto onGround = [&](const Vec3& away) { return surface.ToGround(transform->TransformPoint(_center + away)); };
    // Half sizes are measured between transformed points, so the transform's scale and turn are
    // included: a box 2 wide at scale 3 gets a half width of 3.
    const Vec2 center = onGround(Vec::ZERO);
    const Vec2 toSide = onGround(Vec::RIGHT * _size.x / 2.f) - center;
    const Vec2 toFront = onGround(Vec::FORWARD * _size.z / 2.f) - center;
    // A width this small gives no dependable direction to normalize, so nothing is cut.
    if (Length(toSide) < NEGLIGIBLE) return std::nullopt;
    const bool isRound = shape == Shape::Cylinder;
    const std::optional<Vec2> workedAt =
        workedFrom ? std::optional(surface.ToGround(transform->TransformPoint(*workedFrom))) : std::nullopt;
    return Footprint{center,  {Length(toSide), Length(toFront)}, Normalized(toSide), isRound, hasSides && !isRound,
                     workedAt};
}
