#include "world/player/out_of_the_way.h"

#include <numbers>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "world/player/player.h"

namespace {

// In metres: flat things on the floor, a shadow or a mark, are walked over; his arms and hands reach this far past his
// body; what he stops at is this far clear of them; he is looked for open floor this much further out at each try, and
// no further off than this.
constexpr float FLAT = 0.1f, ARMS = 0.1f, GAP = 0.05f, STEP = 0.1f, FARTHEST = 3;
// Ways round him tried at each distance.
constexpr int WAYS = 16;
// In metres: how far the spot found may lie off the walk mesh, and how much longer than the straight way the walk to it
// from where he stood may be, so that a wall or a counter between them rules it out.
constexpr float ON_THE_FLOOR = 0.05f, ROUND_ABOUT = 0.5f;

struct Box {
    Vec2 low, high;

    float DistanceTo(Vec2 point) const { return glm::distance(glm::clamp(point, low, high), point); }
};

// What stands up from the floor, each part as it is drawn, as seen from above in world x and z.
std::vector<Box> DrawnParts(const GameObject& facility) {
    std::vector<Box> parts;
    for (const Ref<MeshRenderer>& part : facility.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        if (bounds.Size().y < FLAT) continue;
        parts.push_back({{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}});
    }
    return parts;
}

// The floor behind the side that a facility is worked from, as a counter's staff side with its till, rather than the
// side that its guests queue at or its ends; none for one with no such side.
class WorkedSide {
public:
    explicit WorkedSide(const GameObject& facility) {
        for (const Ref<NavMeshObstacle>& body : facility.GetComponentsInChildren<NavMeshObstacle>(true)) {
            if (!body->hasSides || !body->workedFrom) continue;
            // Across its length, from its middle out to where it is worked from.
            const Vec3 size = body->Size(), out = *body->workedFrom - body->Center();
            const bool isAlongX = size.x >= size.z;
            _body = body->transform;
            _middle = body->Center();
            _across = glm::normalize(isAlongX ? Vec3(0, 0, out.z) : Vec3(out.x, 0, 0));
            _halfDepth = (isAlongX ? size.z : size.x) / 2;
            _from = body->transform->TransformPoint(*body->workedFrom);
            return;
        }
    }

    bool Exists() const { return static_cast<bool>(_body); }
    // Where it is worked from, in the world.
    Vec3 From() const { return _from; }
    bool Has(Vec2 point) const {
        const Vec3 local = _body->InverseTransformPoint({point.x, _from.y, point.y});
        return glm::dot(local - _middle, _across) >= _halfDepth;
    }

private:
    Ref<Transform> _body;
    Vec3 _middle{0}, _across{0}, _from{0};
    float _halfDepth = 0;
};

float WalkLength(Vec3 from, Vec3 to) {
    const NavMeshPath path = NavMesh::CalculatePath(from, to);
    if (path.status != NavMeshPathStatus::Complete || path.corners.empty()) return std::numeric_limits<float>::max();
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
    return length + Distance(WithY(path.corners.back(), to.y), to);
}

}  // namespace

void PutThePlayerBeside(const GameObject& facility) {
    if (!Singletons::gameManager() || !Game().curPlayer) return;
    Player& player = CurPlayer();
    const Ref<CapsuleCollider> body = player.GetComponent<CapsuleCollider>();
    const float reach = (body ? body->radius : 0) + ARMS + GAP;
    const std::vector<Box> parts = DrawnParts(facility);
    const Vec3 feet = player.transform->Position();
    const auto isClear = [&](Vec2 point) {
        return std::ranges::all_of(parts, [&](const Box& part) { return part.DistanceTo(point) >= reach; });
    };
    const Vec2 at(feet.x, feet.z);
    if (isClear(at)) return;
    // Behind the side that it is worked from when there is floor there, since that is where he has come to work: a
    // short walk from where it is worked from, so on that side's floor rather than round an end. Else anywhere near.
    const WorkedSide worked(facility);
    for (const bool anySide : {!worked.Exists(), true})
        for (float distance = STEP; distance <= FARTHEST; distance += STEP)
            for (int way = 0; way < WAYS; ++way) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(way) / WAYS;
                const Vec2 there = at + Vec2(std::cos(angle), std::sin(angle)) * distance;
                if (!isClear(there) || (!anySide && !worked.Has(there))) continue;
                const std::optional<Vec3> floor = NavMesh::SamplePosition({there.x, feet.y, there.y}, ON_THE_FLOOR);
                if (!floor) continue;
                const Vec3 from = anySide ? feet : worked.From();
                if (WalkLength(from, *floor) > Distance(WithY(from, floor->y), *floor) + ROUND_ABOUT) continue;
                player.transform->SetPosition(*floor);
                return;
            }
}
