// The chef is never drawn inside what stands on the floor: pushed up to a facility or a prop from any side, his body
// stops where it only touches what is drawn there, on every stage.
#include <fmt/format.h>

#include <map>

#include "content/stages/props.h"
#include "content/stages/stages.h"
#include "content/world/player.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_tile.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "services/ads/dis_manager.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"

namespace {

std::string Text(Vec2 point) { return fmt::format("{:.2f},{:.2f}", point.x, point.y); }

// How far above the floor what is drawn counts as standing on it: lower lie floors, mats, pads and shadows, and higher
// it is over the chef's head. The floor is looked at in squares of `CELL`.
constexpr float LOWEST = 0.08f, HIGHEST = 1.8f, CELL = 0.05f;

// People and the robot come and go, what is carried or laid down moves with them, and the chef walks over money to
// take it. Guests walk into the seats at the tables and into the stalls to sit down, so those stay open.
bool StandsStill(const Transform& part) {
    for (const Transform* at = &part; at; at = at->Parent().Get()) {
        const GameObject& object = *at->gameObject;
        if (object.GetComponent<SkinnedMeshRenderer>() || object.GetComponent<Item>() ||
            object.GetComponent<MoneyArea>() || object.GetComponent<Player>() || object.GetComponent<NavMeshAgent>() ||
            object.Name() == "Chair" || object.Name() == "Sofa" || object.Name() == "Stall")
            return false;
    }
    return true;
}

// The frames of doorways and the doors in them are walked through, as the ends of the walls beside them are; the walls
// themselves are held to the same rule along their faces by the stages' own checks.
// So are the props that block nothing, as flowers and rugs.
bool IsWalkedThrough(const MeshRenderer& part) {
    const std::string& name = part.gameObject->Name();
    const PropKind* prop = FindProp(name);
    return name == "Frame" || name == "Leaf" || name == "Walls" || (prop && prop->size == Vec2{0});
}

using Cell = std::pair<int, int>;

// Where in a square of the floor something is drawn.
struct Drawn {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    const MeshRenderer* part = nullptr;
};

// Each square of the floor over which something that stands still is drawn below the chef's head, with the first
// renderer that draws it there.
std::map<Cell, Drawn> DrawnOverTheFloor(const std::vector<Ref<MeshRenderer>>& parts) {
    std::map<Cell, Drawn> drawn;
    for (const Ref<MeshRenderer>& part : parts) {
        if (!part->gameObject->ActiveInHierarchy() || !part->mesh || !StandsStill(*part->transform) ||
            IsWalkedThrough(*part))
            continue;
        const Mat4& toWorld = part->transform->LocalToWorld();
        const auto& vertices = part->mesh->Vertices();
        const auto& indices = part->mesh->Indices();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array corners{Vec3(toWorld * Vec4(vertices.at(indices[i]).position, 1)),
                                     Vec3(toWorld * Vec4(vertices.at(indices[i + 1]).position, 1)),
                                     Vec3(toWorld * Vec4(vertices.at(indices[i + 2]).position, 1))};
            const auto [lowest, highest] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
            if (highest < LOWEST || lowest > HIGHEST) continue;
            const float longest = std::max(
                {Distance(corners[0], corners[1]), Distance(corners[1], corners[2]), Distance(corners[2], corners[0])});
            const int steps = std::max(1, static_cast<int>(std::ceil(longest / CELL)));
            for (int a = 0; a <= steps; ++a)
                for (int b = 0; a + b <= steps; ++b) {
                    const Vec3 point = corners[0] + (corners[1] - corners[0]) * (float(a) / steps) +
                                       (corners[2] - corners[0]) * (float(b) / steps);
                    if (point.y < LOWEST || point.y > HIGHEST) continue;
                    Drawn& there = drawn[{FloorToInt(point.x / CELL), FloorToInt(point.z / CELL)}];
                    if (!there.part) there.part = part.Get();
                    there.low = glm::min(there.low, Vec2(point.x, point.z));
                    there.high = glm::max(there.high, Vec2(point.x, point.z));
                }
        }
    }
    return drawn;
}

class StandingClear : public Play, public testing::WithParamInterface<int> {};

// However the chef comes up to what stands on the floor, the nearest that the middle of his feet comes to any of it
// is the radius of his body: the floor nearest to each square over which it is drawn lies that far off.
TEST_P(StandingClear, PushedUpToWhatStandsOnTheFloorTheChefIsNeverDrawnInsideIt) {
    const int stageId = GetParam();
    game.Launch(saves::AllBuilt().OnStage(stageId).WithoutGuide());
    DISManager::Stop();
    AwaitCalm();
    std::map<std::string, std::pair<float, Vec2>> nearest;
    for (const auto& [cell, drawn] : DrawnOverTheFloor(game.FindAll<MeshRenderer>())) {
        const Vec2 middle = (drawn.low + drawn.high) / 2.f;
        const std::optional<Vec3> floor = NavMesh::SamplePosition({middle.x, 0, middle.y}, PLAYER_BODY_RADIUS);
        if (!floor) continue;
        const Vec2 feet{floor->x, floor->z};
        const float apart = Distance(feet, glm::clamp(feet, drawn.low, drawn.high));
        auto& [least, where] = nearest.try_emplace(drawn.part->gameObject->Path(), 9.f, Vec2{0}).first->second;
        if (apart < least) least = apart, where = feet;
    }
    // Give or take what the walk mesh's outline is off what it cuts: it is drawn on squares of its own, up to half of
    // one off, and simplified by up to 1.1 more, most round the corners.
    constexpr float TOLERANCE = 1.6f * NavTile::CELL_SIZE;
    for (const auto& [path, found] : nearest)
        if (found.first < PLAYER_BODY_RADIUS - TOLERANCE)
            ADD_FAILURE() << fmt::format("stage {}: the chef stands {:.2f} from {}, at {}", stageId, found.first, path,
                                         Text(found.second));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StandingClear, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

}  // namespace
