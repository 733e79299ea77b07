/*
 * Keeps an agent's point on the mesh apart from where its object is shown, the difference being
 * `_offset`, which both swaying and gliding out of obstacles use. Public calls first catch up with
 * changes to the transform and the ground, which may find a new footing and plan again. Planning
 * turns the ground's path into world corners, and `Advance` then walks along them, turns the
 * object and shows it. `FindFooting` has to come before `Plan`, which starts from `_spot`.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"

namespace {

constexpr float NEGLIGIBLE = 1e-3f;
// Within the mesh's clearance, so that swaying never takes a walker's centre into a wall.
constexpr float MAX_SWAY = WalkMesh::CLEARANCE * 0.9f;
constexpr float SWAY_SPEED = 1.5f;
constexpr float SWAY_FADE_DISTANCE = 1.5f;
constexpr float GLIDE_SPEED = 6;

}  // namespace

// An infinite or NaN destination is refused before any state changes, so an earlier walk goes on.
bool NavMeshAgent::SetDestination(const Vec3& destination) {
    if (!IsActiveAndEnabled() || !std::isfinite(SqrLength(destination))) return false;
    _goal = destination;
    _arriving = true;
    FindFooting(true);
    Plan();
    return true;
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _nextCorner = 0;
    _arriving = false;
}

Vec3 NavMeshAgent::Destination() {
    CatchUp();
    return _arriving ? _corners.back() : transform->Position();
}

float NavMeshAgent::RemainingDistance() {
    CatchUp();
    // The offset counts too, since `Advance` ends the walk only once it has shrunk to zero.
    return _arriving ? PathLength() + Length(_offset) : 0;
}

void NavMeshAgent::Move(const Vec3& step) {
    if (!IsOnNavMesh() || !std::isfinite(SqrLength(step))) return;
    // `Advance` empties `_spot` while the agent stays on the mesh, so it may have to be found
    // again here.
    if (!_spot) FindFooting(true);
    const Vec3 along = _surface->transform->InverseTransformDirection(step);
    _spot = _surface->Ground().Slide(_spot.value(), {along.x, along.z}, areaMask);
    _position = _surface->ToWorld(_spot->position);
    Show();
    // The old corners led from the place before the step.
    if (_arriving) Plan();
}

Vec3 NavMeshAgent::SteeringWay(const Vec3& way, const Vec3& lean, WalkMesh::AtSides atSides) {
    const float length = Length(WithY(way, 0));
    if (length < NEGLIGIBLE || !IsOnNavMesh()) return way;
    if (!_spot) FindFooting(true);
    const Vec3 along = _surface->transform->InverseTransformDirection(way);
    const Vec3 leaning = _surface->transform->InverseTransformDirection(lean);
    const Vec2 push = glm::normalize(Vec2(along.x, along.z));
    const std::optional<Vec2> heading =
        _surface->Ground().WayToSteer(_spot.value(), push, {leaning.x, leaning.z}, areaMask, atSides);
    if (!heading) return way;
    const Vec2 slant = *heading * length;
    return _surface->transform->TransformDirection({slant.x, 0, slant.y});
}

bool NavMeshAgent::IsOnNavMesh() {
    CatchUp();
    return _onMesh;
}

NavMeshPath NavMeshAgent::CalculatePath(const Vec3& target) {
    return PerRun<NavigationWorld>().CalculatePath(transform->Position(), target, areaMask, this);
}

void NavMeshAgent::OnEnable() { PerRun<NavigationWorld>().Add(*this); }

void NavMeshAgent::OnDisable() {
    PerRun<NavigationWorld>().Remove(*this);
    ResetPath();
    _located = _onMesh = false;
}

// Takes in what has happened to its transform and to the ground since it last looked.
void NavMeshAgent::CatchUp() {
    // The agent's own steps do not count as displacement, because `Show` records where it put the
    // object. A difference of more than 1 mm means that something else moved it.
    if (!IsActiveAndEnabled()) return;
    NavigationWorld& world = PerRun<NavigationWorld>();
    world.PlaceObstacles();
    const bool displaced = !_located || _locatedWith != areaMask || _worldRevision != world.Revision() ||
                           SqrLength(transform->Position() - _shownAt) > NEGLIGIBLE * NEGLIGIBLE;
    if (!displaced && (!_surface || _groundRevision == _surface->Ground().Revision())) return;
    // With a destination, or when only the ground changed under an agent on the mesh, it takes the
    // nearest footing however far. One displaced without a destination gets a footing only within
    // `REACH`, and is otherwise off the mesh.
    FindFooting(_arriving || (_onMesh && !displaced));
    if (_arriving) Plan();
}

void NavMeshAgent::FindFooting(bool atAnyDistance) {
    NavigationWorld& world = PerRun<NavigationWorld>();
    _position = _shownAt = transform->Position();
    _surface = world.SurfaceFor(_position, this);
    _located = true;
    _locatedWith = areaMask;
    _worldRevision = world.Revision();
    _spot.reset();
    if (_surface) {
        _groundRevision = _surface->Ground().Revision();
        _spot = _surface->Ground().Footing(_surface->ToGround(_position), areaMask);
    }
    const Vec3 footing = _spot ? _surface->ToWorld(_spot->position) : _position;
    if (atAnyDistance || Distance(footing, _position) <= NavigationWorld::REACH) {
        _position = footing;
    } else {
        _spot.reset();
    }
    _onMesh = _spot.has_value();
    // Keeps the object where it is seen instead of making it jump: shown at x = 5 with its footing
    // at x = 4, it gets an offset of 1, which `Advance` then works off.
    _offset = _shownAt - _position;
}

void NavMeshAgent::Plan() {
    _corners.clear();
    _nextCorner = 0;
    // Without a spot the walk is one straight line, kept at the agent's own height.
    if (!_spot) return _corners.push_back(WithY(_goal, _position.y));
    _surface->Ground().FindPath(*_spot, _surface->ToGround(_goal), areaMask, _groundCorners);
    for (const Vec2& corner : _groundCorners) _corners.push_back(_surface->ToWorld(corner));
    // Drops leading corners that the agent already stands on, so that `Heading` gets a real
    // direction from the next one.
    Walk(0);
}

void NavMeshAgent::Advance(float seconds, float crowding) {
    if (!_arriving && _offset == Vec::ZERO) return;

    // Taken before walking, as `Walk` may use up the last corner and leave no direction to turn
    // to.
    const Vec3 heading = Heading();
    // Fades out near the end so that the agent stops on its point: with 0.75 of path left, the
    // sway is halved.
    const float sway = crowding == 0 ? 0 : crowding * MAX_SWAY * Clamp01(PathLength() / SWAY_FADE_DISTANCE);
    // An offset beyond the clearance is more than `MAX_SWAY` allows, so it comes from a displaced
    // footing. The agent works it off at the faster speed and does not walk on until it is back
    // within the clearance.
    const bool gliding = Length(_offset) > WalkMesh::CLEARANCE;
    _offset = MoveTowards(_offset, glm::cross(Vec::UP, heading) * sway, (gliding ? GLIDE_SPEED : SWAY_SPEED) * seconds);

    if (HasPath() && !gliding) {
        Walk(std::max(speed, 0.f) * seconds);
        // The spot describes the place just left; `Move` and `SteeringWay` look for a new one when
        // they need it.
        _spot.reset();
    }
    if (heading != Vec::ZERO) {
        transform->SetRotation(RotateTowards(transform->Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
    Show();
    if (!HasPath() && _offset == Vec::ZERO) ResetPath();
}

// Spends the distance leg by leg. With 3 to go and legs of 2 and 4, it passes the first corner and
// covers 1 / 4 of the second leg. A corner within 1 mm of the distance counts as reached, which
// also keeps `leg` above zero in the division.
void NavMeshAgent::Walk(float distance) {
    for (; HasPath(); ++_nextCorner) {
        const Vec3 corner = _corners[_nextCorner];
        const float leg = Distance(_position, corner);
        if (leg > distance + NEGLIGIBLE) {
            _position += (corner - _position) * (distance / leg);
            return;
        }
        _position = corner;
        distance = std::max(distance - leg, 0.f);
    }
}

void NavMeshAgent::Show() {
    transform->SetPosition(_position + _offset);
    // Read back from the transform, so that rounding in its conversion is not taken for a
    // displacement.
    _shownAt = transform->Position();
}

Vec3 NavMeshAgent::Heading() const {
    return HasPath() ? Normalized(WithY(_corners[_nextCorner] - _position, 0)) : Vec::ZERO;
}

float NavMeshAgent::PathLength() const {
    float length = 0;
    Vec3 from = _position;
    for (size_t i = _nextCorner; i < _corners.size(); from = _corners[i++]) length += Distance(from, _corners[i]);
    return length;
}
