// A player who stands anywhere on what is drawn as a pad or a station's spot is taken by it, on every stage: at its
// middle, in each of its corners and wherever the ring drawn round his feet touches it; and only there.
#include <fmt/format.h>

#include <cstring>
#include <functional>
#include <set>

#include "content/models/facilities/service.h"
#include "content/models/facilities/style.h"
#include "content/models/items/currency.h"
#include "content/models/people/person.h"
#include "content/models/scenery.h"
#include "content/stages/props.h"
#include "content/stages/stage_builder.h"
#include "content/stages/stage_walls.h"
#include "content/stages/stages.h"
#include "content/world/player.h"
#include "content/world/station_parts.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/navigation/footprint.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/walk_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "features/boosts/floor_offer.h"
#include "features/boosts/money_boost_area.h"
#include "features/progression/tutorial_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "services/ads/dis_manager.h"
#include "statics/stage/stage_data.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/pad_over_the_player.h"
#include "ui/hud/world/seen_past_the_player.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/my_camera.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/player/screen/joystick.h"
#include "world/player/skins/skin_room.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/node.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/sales_counter.h"
#include "world/stations/trash_box.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/upgrade_ad_spot.h"
#include "world/upgrades/upgrade_pad.h"
#include "world/zones/build_area.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/door_create_area.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/pad_face.h"
#include "world/zones/pay_area.h"
#include "world/zones/table_area.h"

namespace {

// How tall the player's body is, and how far inside the drawn edge the middle of their feet may be.
constexpr float BODY_HEIGHT = 2, FEET_INSIDE = 0.2f;
// How far the ring at the feet lies over what is drawn, or clear of it, where it is said to touch it or not.
constexpr float RING_OVER = 0.05f;
// As little of the ring over a pad's rim as a player sees there, about a pixel of an upright phone's view.
constexpr float RING_JUST_OVER = 0.015f;
// The radius of a pad tile's drawn corners: 28 pixels of its picture, at 100 a metre.
constexpr float DRAWN_CORNER = 0.28f;

// The spot beside an upgrade pad on which its ad is taken is round.
float DrawnCorner(const SpriteRenderer& tile) {
    return tile.gameObject->GetComponentInParent<UpgradeAdSpot>(true) ? tile.size.x / 2 : DRAWN_CORNER;
}

// The player's body, as the triggers see it.
Solid PlayerAt(Vec3 feet) {
    return {.center = WithY(feet, BODY_HEIGHT / 2),
            .extents = {0, BODY_HEIGHT / 2 - PLAYER_BODY_RADIUS, 0},
            .radius = PLAYER_BODY_RADIUS};
}

// Where the middle of the feet is when the ring lies `over` across the edge at `edge` that faces away along `out`.
Vec3 RingOver(Vec3 edge, Vec3 out, float over) { return edge + out * (FEET_RING_RADIUS - over); }

// The least distance from a point to the floor under a set of marks and between them.
float FromMarks(Vec3 point, const std::vector<Vec3>& marks) {
    float least = std::numeric_limits<float>::max();
    for (const Vec3& a : marks)
        for (const Vec3& b : marks) {
            const Vec2 p(point.x, point.z), from(a.x, a.z), to(b.x, b.z);
            const float along = glm::dot(to - from, to - from);
            const float t = along > 0 ? glm::clamp(glm::dot(p - from, to - from) / along, 0.f, 1.f) : 0;
            least = std::min(least, glm::distance(p, from + (to - from) * t));
        }
    return least;
}

// The middle and the four corners of a drawn rectangle, `half` from its middle along its object's x and y.
std::vector<Vec3> StandingPoints(const Transform& drawn, Vec2 half) {
    std::vector<Vec3> points{drawn.Position()};
    const Vec2 inside = glm::max(half - FEET_INSIDE, Vec2(0));
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
        points.push_back(drawn.TransformPoint(Vec3(corner * inside, 0)));
    return points;
}

std::string Text(Vec3 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.z); }

// How high over the floor a mark is looked at.
constexpr float MARK_LIFT = 0.05f;

// The way from the floor towards a stage's camera.
// The camera's turn about the vertical on that stage, in degrees.
float CameraYaw(int stageId) {
    const Statics::StageData* stage = Statics::StageData::OfStage(stageId);
    EXPECT_TRUE(stage) << "stage " << stageId << " has no camera";
    return stage ? static_cast<float>(stage->camera_angle) : 45;
}

Vec3 TowardsTheCamera(int stageId) {
    const float pitch = glm::radians(MyCamera::PITCH), yaw = glm::radians(CameraYaw(stageId));
    return {-std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
}

// Whether a ray meets a triangle, by Moller and Trumbore.
bool Meets(Vec3 from, Vec3 way, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float TINY = 1e-6f;
    const Vec3 ab = b - a, ac = c - a, p = glm::cross(way, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < TINY) return false;
    const Vec3 t = from - a;
    const float u = glm::dot(t, p) / det;
    if (u < 0 || u > 1) return false;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(way, q) / det;
    return v >= 0 && u + v <= 1 && glm::dot(ac, q) / det > TINY;
}

// The station whose look a mark lies in, or none.
Ref<Transform> LookOf(Ref<Transform> part) {
    while (part && part->Name() != STATION_LOOK) part = part->Parent();
    return part;
}

// Whether a part of a station's look shows once the station stands at its first grade: its marks and its own worker
// are no furniture.
bool IsFurniture(Ref<Transform> part, const Ref<Transform>& look) {
    for (; part != look; part = part->Parent())
        if (!part->gameObject->ActiveSelf() || part->Name() == "SellBoard" || part->Name() == "Mark") return false;
    return true;
}

// Whether a ray passes through a box, by the slabs along its axes.
bool Crosses(Vec3 low, Vec3 high, Vec3 from, Vec3 way) {
    float near = 0, far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        const float a = (low[axis] - from[axis]) / way[axis], b = (high[axis] - from[axis]) / way[axis];
        near = std::max(near, std::min(a, b));
        far = std::min(far, std::max(a, b));
    }
    return near <= far;
}

// Whether the drawn mesh hides the point from the camera.
bool MeshHides(const MeshRenderer& renderer, Vec3 point, Vec3 towardsCamera) {
    if (!renderer.mesh) return false;
    const Bounds bounds = renderer.WorldBounds();
    if (!Crosses(bounds.min, bounds.max, point, towardsCamera)) return false;
    const std::vector<MeshVertex>& vertices = renderer.mesh->Vertices();
    const std::vector<uint32_t>& indices = renderer.mesh->Indices();
    const auto at = [&](size_t i) { return renderer.transform->TransformPoint(vertices.at(indices.at(i)).position); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        if (Meets(point, towardsCamera, at(i), at(i + 1), at(i + 2))) return true;
    return false;
}

// Whether the station's furniture hides the point from the camera.
bool Hides(const Ref<Transform>& look, Vec3 point, Vec3 towardsCamera) {
    for (const auto& renderer : look->GetComponentsInChildren<MeshRenderer>(true))
        if (IsFurniture(renderer->transform, look) && MeshHides(*renderer, point, towardsCamera)) return true;
    return false;
}

// How far a point lies from a station's footprint on the floor.
float FromFootprint(const NavMeshObstacle& blocker, Vec3 point) {
    const Transform& at = *blocker.transform;
    const Vec3 local = at.InverseTransformPoint(WithY(point, at.Position().y)) - blocker.Center();
    const Vec3 half = blocker.Size() / 2.f;
    return glm::length(Vec2(std::max(std::abs(local.x) - half.x, 0.f), std::max(std::abs(local.z) - half.z, 0.f)));
}

// Calls `check` with each stage built from its file, and the way from the floor towards its camera.
void ForEveryBuiltStage(const std::function<void(const StageFile&, const BuiltStage&, Vec3)>& check) {
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        check(*file, built, TowardsTheCamera(file->stageId));
        Destroy(built.stage->gameObject);
    }
}

// The way along the floor towards the camera.
Vec3 AlongTheFloor(Vec3 towardsCamera) { return glm::normalize(WithY(towardsCamera, 0)); }

class StandingSpots : public Play {
protected:
    StandingSpots() { game.LaunchWithoutScene(); }

    static bool Taken(Vec3 point, const std::vector<Ref<Collider>>& triggers, Vec3 heading) {
        return std::ranges::any_of(
            triggers, [&](const Ref<Collider>& trigger) { return TakesHeading(*trigger, PlayerAt(point), heading); });
    }

    // Each point at which no trigger of `triggers` takes the player who heads along `heading`, or none, or one of them
    // takes him where it should not.
    static void ExpectTaken(const std::string& what, const std::vector<Vec3>& points,
                            const std::vector<Ref<Collider>>& triggers, bool taken = true, Vec3 heading = Vec3(0)) {
        for (const Vec3& point : points)
            EXPECT_EQ(Taken(point, triggers, heading), taken)
                << what << (taken ? " does not take" : " takes") << " a player who stands at " << Text(point);
    }
};

// The bounds in which a spot's trigger looks for visitors are kept between steps, and must follow every change of its
// shape, its pose and its reach towards the camera.
TEST_F(StandingSpots, ATriggersReachFollowsItsShapeAndItsSweep) {
    const Ref<SpotTrigger> spot = GameObject::Create("Spot")->AddComponent<SpotTrigger>();
    spot->isTrigger = true;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as made", [] {}},
        {"a reach", [&] { spot->cameraSide = {.towardsCamera = {0.6f, 0, -0.8f}, .reach = 1.5f}; }},
        {"another way", [&] { spot->cameraSide.towardsCamera = {0, 0, -1}; }},
        {"a longer reach", [&] { spot->cameraSide.reach = 2; }},
        {"moved and turned", [&] { spot->transform->SetLocalPose({3, 0, 1}, Euler(0, 40, 0), Vec3(1)); }},
        {"its shape", [&] { spot->radius = 0.8f, spot->height = 3; }},
        {"no reach", [&] { spot->cameraSide.reach = 0; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        for (int ask = 0; ask < 2; ++ask) {
            const Bounds kept = spot->ReachBounds(),
                         wanted = spot->cameraSide.Stretched(spot->ShapeSolid()).WorldBounds();
            EXPECT_EQ(std::memcmp(&kept, &wanted, sizeof kept), 0) << what;
        }
    }
}

// Seen from the camera, a chef who stops on its side of a pad a little short of it stands with his legs and coat over
// the pad's nearest rim, and is seen to stand on it: the stops that did not pay lay 0.18 to 0.27 m short of a rim. One
// who walks up to a pad and stops with its near rim behind his body, the ring 0.85 to 0.95 m short of it, is seen on it
// too. A chef who stands further off shows the floor between his feet and the pad, or, heading onto it, covers it with
// his head alone.
constexpr float SEEN_ON_IT = 0.27f, SEEN_ON_IT_HEADING_ONTO = 0.95f, SEEN_OFF_IT = 0.7f,
                SEEN_OFF_IT_HEADING_ONTO = 1.3f;

TEST_F(StandingSpots, EveryPadTakesThePlayerWhereverItIsDrawn) {
    int pads = 0;
    ForEveryBuiltStage([&](const StageFile& file, const BuiltStage& built, Vec3 towardsCamera) {
        const Vec3 towards = AlongTheFloor(towardsCamera);
        for (const auto& pad : built.stage->gameObject->GetComponentsInChildren<PayArea>(true)) {
            if (!pad->createCollider) continue;
            for (const auto& tile : pad->gameObject->GetComponentsInChildren<SpriteRenderer>(true)) {
                // A pad may carry another's, as a table carries its upgrade pad.
                if (tile->Name() != "Tile" || tile->gameObject->GetComponentInParent<PayArea>(true) != pad) continue;
                // The spot beside an upgrade pad on which its ad is taken is a pad of its own.
                const Ref<UpgradeAdSpot> spot = tile->gameObject->GetComponentInParent<UpgradeAdSpot>(true);
                const Ref<Collider> trigger = spot ? spot->trigger : Ref<Collider>(pad->createCollider);
                const std::string what = file.fileName + ": the pad " + pad->Name() + (spot ? "'s ad spot" : "");
                ExpectTaken(what, StandingPoints(*tile->transform, tile->size / 2.f), {trigger});
                // Beyond the middle of each side and each rounded corner, out along its slant, where a pad seen aslant
                // shows its lowest point: of its outline at its widest, as it pulses, which is what the player sees
                // the ring touch at a tip or a corner.
                const float pulse = !spot && pad->isOutlineTween ? std::max(pad->tweenScale, 1.f) : 1;
                const Vec2 half = tile->size / 2.f * pulse;
                std::vector<std::pair<Vec3, Vec3>> rims;
                for (const Vec2& side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
                    const Vec3 edge = tile->transform->TransformPoint(Vec3(side * half, 0));
                    rims.push_back({edge, glm::normalize(WithY(edge - tile->transform->Position(), 0))});
                }
                const float drawnCorner = DrawnCorner(*tile) * pulse;
                for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                    const Vec2 bend = corner * (half - drawnCorner);
                    const Vec3 middle = tile->transform->TransformPoint(Vec3(bend, 0));
                    const Vec3 rim =
                        tile->transform->TransformPoint(Vec3(bend + glm::normalize(corner) * drawnCorner, 0));
                    rims.push_back({rim, glm::normalize(WithY(rim - middle, 0))});
                }
                // With the ring just over each, and just clear of those that the camera does not face; short of those
                // that it faces, straight towards the camera, as far as he is seen on it and where he is seen off it.
                // Short of its lowest tip, he passes by heading across the way towards the camera. Further off, only
                // his head lies over it heading onto it there; short of a side that the camera sees aslant, the reach
                // of his body runs aslant too, and the floor shows only beyond where it reaches for a chef who heads at
                // anything else.
                constexpr float LOWEST_TIP = 0.95f;
                std::vector<Vec3> touching, clear, seenOn, seenOnHeadingOnto, passing, seenOff, seenOffHeadingOnto;
                for (const auto& [rim, out] : rims) {
                    touching.push_back(RingOver(rim, out, RING_JUST_OVER));
                    if (glm::dot(out, towards) <= 0) {
                        clear.push_back(RingOver(rim, out, -RING_OVER));
                    } else if (glm::dot(out, towards) > 0.5f) {
                        seenOn.push_back(RingOver(rim, towards, -SEEN_ON_IT));
                        seenOnHeadingOnto.push_back(RingOver(rim, towards, -SEEN_ON_IT_HEADING_ONTO));
                        seenOff.push_back(RingOver(rim, towards, -SEEN_OFF_IT));
                        if (glm::dot(out, towards) > LOWEST_TIP) {
                            passing.push_back(seenOnHeadingOnto.back());
                            seenOffHeadingOnto.push_back(RingOver(rim, towards, -SEEN_OFF_IT_HEADING_ONTO));
                        }
                    }
                }
                const Vec3 across = glm::cross(towards, Vec3(0, 1, 0));
                ExpectTaken(what + " (the ring over its edge)", touching, {trigger});
                ExpectTaken(what + " (the ring clear of it)", clear, {trigger}, false);
                ExpectTaken(what + " (drawn behind his legs)", seenOn, {trigger});
                ExpectTaken(what + " (drawn behind his body as he heads onto it)", seenOnHeadingOnto, {trigger}, true,
                            -towards);
                for (const float side : {-1.f, 1.f})
                    ExpectTaken(what + " (drawn behind his body as he passes by)", passing, {trigger}, false,
                                across * side);
                ExpectTaken(what + " (the floor seen between them)", seenOff, {trigger}, false);
                ExpectTaken(what + " (behind his head alone as he heads onto it)", seenOffHeadingOnto, {trigger}, false,
                            -towards);
                ++pads;
            }
        }
    });
    EXPECT_GT(pads, 100);
}

// The tile of a pad, not that of another pad that it carries, as a table carries its upgrade pad.
Ref<SpriteRenderer> TileOf(const Ref<PayArea>& pad) {
    for (const auto& tile : pad->gameObject->GetComponentsInChildren<SpriteRenderer>(true))
        if (tile->Name() == "Tile" && tile->gameObject->GetComponentInParent<PayArea>(true) == pad) return tile;
    return {};
}

// Whether a part of a pad shows while the pad does: every object between them is active.
bool ShowsWithThePad(Ref<Transform> part, const PayArea& pad) {
    for (; part && part != pad.transform; part = part->Parent())
        if (!part->gameObject->ActiveSelf()) return false;
    return true;
}

// Points spread over a flat picture, `inset` in from its rim, `across` to a side.
std::vector<Vec3> PointsOver(const SpriteRenderer& picture, float inset, int across) {
    const Transform& place = *picture.transform;
    const Vec2 half = glm::max(picture.size * Vec2(place.LossyScale()) / 2.f - inset, Vec2(0));
    std::vector<Vec3> points;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < across; ++j) {
            const Vec2 at = -half + 2.f * half * Vec2(i, j) / static_cast<float>(across - 1);
            points.push_back(place.Position() + place.Right() * at.x + place.Up() * at.y);
        }
    return points;
}

// Points spread over a label's box, as flat on the floor as the label lies.
std::vector<Vec3> PointsOver(const TextLabel& label, int across) {
    const Rect box = label.GetRect()->LocalRect();
    std::vector<Vec3> points;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < across; ++j) {
            const Vec2 at = box.Min() + box.Size() * Vec2(i, j) / static_cast<float>(across - 1);
            points.push_back(label.transform->TransformPoint(Vec3(at, 0)));
        }
    return points;
}

// What the file puts down on the stage: in its rooms, on the plots that open and on its streets. What grows in the
// country, and on land for sale, keeps its own distance; a door's frame is part of its wall.
std::vector<Ref<MeshRenderer>> PropsOn(const Transform& stage) {
    const auto isProp = [](const MeshRenderer& renderer) {
        const Ref<Transform> holder = renderer.transform->Parent();
        const Ref<Transform> above = holder ? holder->Parent() : nullptr;
        const bool onTheStage = holder->Name() == "Landmarks" || (above && above->Name() == "Opened") ||
                                (above && above->Name() == "Scenery" && holder->Name() != "Ground" &&
                                 !holder->Name().ends_with(" for sale"));
        return FindProp(renderer.Name()) && renderer.Name() != "Entrance" && onTheStage;
    };
    std::vector<Ref<MeshRenderer>> props;
    for (const auto& renderer : stage.gameObject->GetComponentsInChildren<MeshRenderer>(true))
        if (isProp(*renderer)) props.push_back(renderer);
    return props;
}

// Nothing that stands on the floor beside a pad hides it from the camera, where the player reads its icon and price
// and sees where to stand: no prop, as a potted plant hid a corner of the first stage's counter pad and parasols, the
// piano, shelves, hedges and signs others, and no money pile at the tallest that it is drawn, where the till's pile on
// Foggy Corner stood over its counter's pad. A station's pile stands beside its own pads; the pile that a stage starts
// with, beside the first. Its tile is looked at, and the pictures of its face that walls hide; and its texts with the
// pictures beside them, which are drawn over what stands before them, yet are hard to read with a prop through them,
// as a street lamp's post stood up into Copper Kettle's door pad's price, between the points looked at on its tile.
TEST_F(StandingSpots, NoPropOrMoneyPileHidesAPad) {
    constexpr int ACROSS = 5, ACROSS_A_TEXT = 9;
    constexpr float INSET = 0.15f;
    const Vec3 whole(MoneyArea::COLUMNS * MONEY_SIZE.x, MoneyArea::MAX_DRAWN_LAYERS * MONEY_SIZE.y,
                     MoneyArea::ROWS * MONEY_SIZE.z);
    int pads = 0;
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        const Ref<Transform> stage = built.stage->transform;
        const Vec3 towardsCamera = TowardsTheCamera(file->stageId);
        // The pads' faces stand upright on the screen, as under the camera.
        for (const auto& face : stage->gameObject->GetComponentsInChildren<PadFace>(true))
            face->transform->SetEulerAngles({90, CameraYaw(file->stageId), 0});
        const std::vector<Ref<MeshRenderer>> props = PropsOn(*stage);
        const std::vector<Ref<MoneyArea>> piles = stage->gameObject->GetComponentsInChildren<MoneyArea>(true);
        const auto isBeside = [&](const MoneyArea& money, const PayArea& pad) {
            const Ref<Transform> holder = money.transform->Parent();
            return holder == stage || pad.transform->IsChildOf(*holder);
        };
        for (const auto& pad : stage->gameObject->GetComponentsInChildren<PayArea>(true)) {
            if (!pad->createCollider) continue;
            const Ref<SpriteRenderer> tile = TileOf(pad);
            if (!tile) continue;
            std::vector<Vec3> points = PointsOver(*tile, INSET, ACROSS);
            for (const auto& picture : pad->gameObject->GetComponentsInChildren<SpriteRenderer>(true))
                if (picture != tile && picture->sortingOrder >= tile->sortingOrder &&
                    picture->gameObject->GetComponentInParent<PayArea>(true) == pad &&
                    ShowsWithThePad(picture->transform, *pad))
                    for (const Vec3& point : PointsOver(*picture, 0.05f, 3)) points.push_back(point);
            for (const auto& label : pad->gameObject->GetComponentsInChildren<TextLabel>(true))
                if (label->gameObject->GetComponentInParent<PayArea>(true) == pad &&
                    ShowsWithThePad(label->transform, *pad))
                    for (const Vec3& point : PointsOver(*label, ACROSS_A_TEXT)) points.push_back(point);
            std::set<std::string> hiders;
            for (const Vec3& drawn : points) {
                const Vec3 point = WithY(drawn, std::max(drawn.y, MARK_LIFT));
                for (const auto& prop : props)
                    if (MeshHides(*prop, point, towardsCamera))
                        hiders.insert(prop->Name() + " at " + Text(prop->transform->Position()));
                for (const auto& money : piles) {
                    const Transform& place = *money->transform;
                    const Vec3 pile = whole * money->drawnScale;
                    if (isBeside(*money, *pad) &&
                        Crosses({-pile.x / 2, 0, -pile.z / 2}, {pile.x / 2, pile.y, pile.z / 2},
                                place.InverseTransformPoint(point), place.InverseTransformDirection(towardsCamera)))
                        hiders.insert("the money pile at " + Text(place.Position()));
                }
            }
            for (const std::string& hider : hiders)
                ADD_FAILURE() << file->fileName << ": the " << hider << " hides the pad " << pad->gameObject->Path()
                              << " at " << Text(tile->transform->Position());
            ++pads;
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(pads, 100);
}

// No slender prop that stands up, as a street lamp, a sign's post or a torch does, lies behind or before the tag of an
// ad's offer on the floor: the tag is drawn over everything, and a lamp's post that rose from under it read as run
// through it, on Copper Kettle's pavement twice. Lower things lie under it as the floor does, and broad ones, as a
// hedge or a fountain, behind it as a wall does.
TEST_F(StandingSpots, NoPropStandsThroughTheTagOfAnOfferOnTheFloor) {
    constexpr int ACROSS = 9;
    // In metres: the height from which a prop stands up over the tag, which floats about a metre over the floor.
    constexpr float STANDS_UP = 1.5f;
    int tags = 0;
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        const Ref<Transform> stage = built.stage->transform;
        const Vec3 towardsCamera = TowardsTheCamera(file->stageId);
        std::vector<Ref<MeshRenderer>> props = PropsOn(*stage);
        std::erase_if(props, [](const Ref<MeshRenderer>& prop) {
            const Bounds bounds = prop->WorldBounds();
            return !FindProp(prop->Name())->slender || bounds.max.y - bounds.min.y < STANDS_UP;
        });
        for (const auto& offer : stage->gameObject->GetComponentsInChildren<FloorOffer>(true)) {
            const float yaw = CameraYaw(file->stageId);
            offer->PlaceLabelFor(RoundToInt(yaw), {MyCamera::PITCH, yaw, 0});
            ASSERT_TRUE(offer->TR_BoostInfoText->Find("Tag")) << offer->gameObject->Path();
            // The tag, and the band that says "Watch ad" over it.
            std::set<std::string> through;
            for (const char* part : {"Tag", "Band"}) {
                const Ref<Transform> drawn = offer->TR_BoostInfoText->Find(part);
                if (!drawn) continue;
                for (const Vec3& point : PointsOver(*drawn->GetComponent<SpriteRenderer>(), 0.05f, ACROSS))
                    for (const auto& prop : props)
                        if (MeshHides(*prop, point, towardsCamera) || MeshHides(*prop, point, -towardsCamera))
                            through.insert(prop->Name() + " at " + Text(prop->transform->Position()));
            }
            for (const std::string& prop : through)
                ADD_FAILURE() << file->fileName << ": the " << prop << " stands through the tag of "
                              << offer->gameObject->Path() << " at " << Text(offer->transform->Position());
            ++tags;
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(tags, 40);
}

// How far from `from` along the floor, going `way`, the pad's trigger lets go of a player who heads along `heading`, or
// of any player that it hears of without one.
float WhereThePadLetsGo(const Collider& trigger, Vec3 from, Vec3 way, std::optional<Vec3> heading = std::nullopt) {
    constexpr float STEP = 0.01f, FARTHEST = 5;
    const auto takes = [&](const Solid& body) {
        return heading ? TakesHeading(trigger, body, *heading) : trigger.Touches(body);
    };
    float out = 0;
    while (out < FARTHEST && takes(PlayerAt(from + way * out))) out += STEP;
    return out;
}

// With the camera's pitch, a chef who stops on the camera's side of a pad, a little short of it, covers its middle and
// its price with his body and hat. There, where the ring at his feet does not touch the pad and so nothing is paid,
// the pad is drawn over him; a step further off, his figure no longer reaches it. On every pad of every stage, straight
// towards the camera from the pad's middle and from either side of it, out to near its ends on the screen, where his
// coat covered no more than the pad's rim and it was not drawn over him, so that he seemed to stand on it.
TEST_F(StandingSpots, EveryPadShowsOverAChefWhoStopsShortOfItOnTheCamerasSide) {
    // Across the pad from its middle, as shares of how far it reaches across the screen; and how far beyond where the
    // trigger lets him go his feet are.
    constexpr float ACROSS[] = {-0.9f, -0.4f, 0, 0.4f, 0.9f}, SHORT_OF_IT[] = {0.05f, 0.15f}, WELL_OFF = 3.5f;
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = MyCamera::ORIGIN_OFFSET_SIZE;
    int pads = 0;
    for (const auto& file : LoadStageFiles()) {
        const Statics::StageData* stage = Statics::StageData::OfStage(file->stageId);
        camera->transform->SetEulerAngles({MyCamera::PITCH, stage ? static_cast<float>(stage->camera_angle) : 45.f, 0});
        const Vec3 towards = -glm::normalize(WithY(camera->transform->Forward(), 0));
        const Vec3 across = glm::normalize(WithY(camera->transform->Right(), 0));
        const BuiltStage built = BuildStage({}, *file);
        for (const auto& pad : built.stage->gameObject->GetComponentsInChildren<PayArea>(true)) {
            const Ref<SpriteRenderer> tile = TileOf(pad);
            if (!pad->createCollider || !tile) continue;
            const std::string what = file->fileName + ": the pad " + pad->gameObject->Path();
            const Ref<PadOverThePlayer> over = tile->GetComponentInParent<PadOverThePlayer>(true);
            ASSERT_TRUE(over) << what << " is never drawn over the chef";
            float reach = 0;
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
                reach = std::max(reach,
                                 std::abs(glm::dot(tile->transform->TransformPoint(Vec3(corner * tile->size / 2.f, 0)) -
                                                       tile->transform->Position(),
                                                   across)));
            for (const float side : ACROSS) {
                const Vec3 from = WithY(tile->transform->Position(), 0) + across * side * reach;
                const float out = WhereThePadLetsGo(*pad->createCollider, from, towards);
                for (const float apart : SHORT_OF_IT) {
                    const Vec3 feet = from + towards * (out + apart);
                    camera->transform->SetPosition(feet - camera->transform->Forward() * 40.f);
                    EXPECT_TRUE(over->CoversItShort(*camera, PlayerAt(feet), feet, -towards))
                        << what << " lies under a chef who stands " << apart << " m short of it at " << Text(feet);
                }
                // On it, he pays; passing by short of its lowest tip, he does not.
                const Vec3 on = from + towards * (out - RING_OVER);
                EXPECT_FALSE(over->CoversItShort(*camera, PlayerAt(on), on, -towards))
                    << what << " is drawn over a chef whom it takes at " << Text(on);
                if (side == 0)
                    EXPECT_TRUE(over->CoversItShort(*camera, PlayerAt(on), on, across))
                        << what << " lies under a chef who passes by at " << Text(on);
                const Vec3 off = from + towards * (out + WELL_OFF);
                EXPECT_FALSE(over->CoversItShort(*camera, PlayerAt(off), off, -towards))
                    << what << " is drawn over a chef who stands well off it at " << Text(off);
            }
            ++pads;
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(pads, 100);
}

// Drawn over the chef, a pad keeps its layers in their order: the text and icon of a sign over the tag that they lie
// on, as the ad offer's are. All of them show over his figure, and go back in their place once it lies under him again.
TEST_F(StandingSpots, APadDrawnOverTheChefKeepsItsLayersInTheirOrder) {
    int pads = 0;
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        for (const auto& over : built.stage->gameObject->GetComponentsInChildren<PadOverThePlayer>(true)) {
            std::vector<std::pair<Ref<Drawable>, int>> layers;
            for (const Ref<Transform>& part : over->parts)
                for (const auto& drawable : part->gameObject->GetComponentsInChildren<Drawable>(true))
                    layers.emplace_back(drawable, drawable->sortingOrder);
            over->SetOver(true);
            for (const auto& [low, lowOrder] : layers)
                for (const auto& [high, highOrder] : layers)
                    if (lowOrder < highOrder)
                        EXPECT_LT(low->sortingOrder, high->sortingOrder)
                            << file->fileName << ": over the chef, " << low->gameObject->Path()
                            << " no longer lies under " << high->gameObject->Path();
            for (const auto& [drawable, order] : layers)
                EXPECT_TRUE(drawable->sortingOrder >= Drawable::UNDER_FIGURES && drawable->drawOnTop)
                    << file->fileName << ": " << drawable->gameObject->Path() << " is hidden by the chef it lies over";
            over->SetOver(false);
            for (const auto& [drawable, order] : layers)
                EXPECT_EQ(drawable->sortingOrder, order) << file->fileName << ": " << drawable->gameObject->Path();
            ++pads;
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(pads, 100);
}

// A station's marks on the floor show where to stand to cook, pack, store or sell: one of its own triggers takes the
// player there, from wherever the ring at his feet touches a mark, and where he stops a little short of it on the
// camera's side with his legs and coat drawn over its rim, as a pad does; and none does while the ring is clear of its
// marks and of the floor between them, which some of its zones take in as well, nor where the floor shows between him
// and a mark on the camera's side.
TEST_F(StandingSpots, EveryStationServesWhereverItsSpotIsDrawn) {
    int marks = 0;
    ForEveryBuiltStage([&](const StageFile& file, const BuiltStage& built, Vec3 towardsCamera) {
        const Vec3 towards = AlongTheFloor(towardsCamera);
        for (const auto& [name, piece] : built.pieces) {
            std::vector<Ref<Collider>> triggers;
            for (const auto& collider : piece.place->gameObject->GetComponentsInChildren<Collider>(true)) {
                // Pads, piles and the reach of a pad's swap arrow are no spots, nor is the rim round a bin, which takes
                // trash from a chef against its body.
                if (collider->isTrigger && !collider->GetComponent<PayArea>() && !collider->GetComponent<MoneyArea>() &&
                    !collider->GetComponent<ChangeType>() && !collider->GetComponent<TrashBoxRim>())
                    triggers.push_back(collider);
            }
            const Ref<NavMeshObstacle> blocker = piece.place->gameObject->GetComponentInChildren<NavMeshObstacle>(true);
            std::vector<Bounds> drawn;
            for (const auto& mark : piece.place->gameObject->GetComponentsInChildren<MeshRenderer>(true))
                if (mark->Name() == "Mark") drawn.push_back(mark->WorldBounds());
            std::vector<Vec3> middles;
            for (const Bounds& bounds : drawn) middles.push_back(bounds.Center());

            // Where no mark of the station lies within the ring, or `beyond` it, nor the floor between a mark and its
            // furniture, which a spot may take in as well, as a kiosk's does out to where the chef stops against its
            // worktop.
            const auto isClear = [&](Vec3 feet, Vec3 middle, float radius, float beyond) {
                const bool isBetween = blocker && FromFootprint(*blocker, feet) < FromFootprint(*blocker, middle);
                return !isBetween && FromMarks(feet, middles) > radius + FEET_RING_RADIUS + beyond;
            };
            for (const Bounds& bounds : drawn) {
                const Vec3 middle = bounds.Center(), half = bounds.Size() / 2.f;
                std::vector<Vec3> inside{middle}, touching, clear, seenOn, seenOff;
                for (const float x : {-1.f, 1.f}) {
                    for (const float z : {-1.f, 1.f})
                        inside.push_back(middle + Vec3(x * (half.x - FEET_INSIDE), 0, z * (half.z - FEET_INSIDE)));
                }
                for (int turn = 0; turn < 8; ++turn) {
                    const float angle = glm::radians(45.f * turn);
                    const Vec3 out(std::cos(angle), 0, std::sin(angle)), rim = middle + out * half.x;
                    touching.push_back(RingOver(rim, out, RING_OVER));
                    // Short of the rims that face the camera, straight towards it.
                    if (glm::dot(out, towards) > 0.5f) {
                        seenOn.push_back(RingOver(rim, towards, -SEEN_ON_IT));
                        const Vec3 off = RingOver(rim, towards, -SEEN_OFF_IT);
                        if (isClear(off, middle, half.x, SEEN_ON_IT)) seenOff.push_back(off);
                    } else if (const Vec3 away = RingOver(rim, out, -RING_OVER);
                               glm::dot(out, towards) <= 0 && isClear(away, middle, half.x, 0)) {
                        clear.push_back(away);
                    }
                }
                const std::string what = file.fileName + ": a spot of " + name;
                ExpectTaken(what, inside, triggers);
                ExpectTaken(what + " (the ring over its edge)", touching, triggers);
                ExpectTaken(what + " (drawn behind his legs and coat)", seenOn, triggers);
                ExpectTaken(what + " (the ring clear of it)", clear, triggers, false);
                ExpectTaken(what + " (the floor seen between them)", seenOff, triggers, false);
                ++marks;
            }
        }
    });
    EXPECT_GT(marks, 100);
}

// A chef who stops against the half of a machine where its food stands, at its front between its mark and the end
// nearer the food, at that end, or behind it, stands at the machine as a player sees it, and picks up there: stopped
// beside the food, the ring at his feet clear of the mark, he picked up nothing and needed a second step. One on his
// way past takes nothing there.
TEST_F(StandingSpots, AMachineServesAChefBesideItsMarkAlongItsFrontAndItsEnd) {
    constexpr std::array SHARES = {0.25f, 0.5f, 0.75f, 1.f};
    int points = 0, missed = 0;
    ForEveryBuiltStage([&](const StageFile& file, const BuiltStage& built, Vec3) {
        for (const auto& [name, piece] : built.pieces) {
            for (const Ref<CoffeeMachine>& machine :
                 piece.place->gameObject->GetComponentsInChildren<CoffeeMachine>(true)) {
                const Ref<SpotTrigger> spot = machine->machineBoxCollider.As<SpotTrigger>();
                const float mark = spot->center.x;
                // His body against its front, and against the end by its food, which stands half way back.
                const float front = MACHINE_SIZE.z / 2 + PLAYER_BODY_RADIUS,
                            end = MACHINE_SIZE.x / 2 + PLAYER_BODY_RADIUS;
                ASSERT_GT(end, mark);
                std::vector<std::pair<Vec3, std::string>> stands;
                for (const float share : SHARES) {
                    const float x = mark + (end - mark) * share;
                    stands.push_back(
                        {{x, 0, front}, Format("against its front, {0} of the way from its mark to its end", share)});
                    const float back = MACHINE_SIZE.x / 2 * (share * SHARES.size() - 1) / (SHARES.size() - 1);
                    stands.push_back({{back, 0, -front}, Format("against its back, {0} m from its middle", back)});
                    stands.push_back({{end, 0, front + (MACHINE_OUTPUT.z - front) * share},
                                      Format("against its end, {0} of the way back to its food", share)});
                }
                for (const auto& [local, where] : stands) {
                    const Vec3 at = WithY(spot->transform->TransformPoint(local), 0);
                    const bool taken = Taken(at, {spot}, -spot->transform->Forward());
                    ++points;
                    missed += !taken;
                    EXPECT_TRUE(taken) << file.fileName << ": the spot of " << name << " does not take a chef at "
                                       << Text(at) << ", " << where;
                    if (!spot->cameraSide.Touches(spot->ShapeSolid(), PlayerAt(at)))
                        EXPECT_FALSE(Taken(at, {spot}, Vec3(0)))
                            << file.fileName << ": the spot of " << name << " takes a chef on his way past at "
                            << Text(at) << ", " << where;
                }
            }
        }
    });
    EXPECT_GT(points, 100);
    EXPECT_EQ(missed, 0) << "of " << points;
}

// A chef who stops against the counter between its drop mark and the end beyond it, along the staff's side, at that
// corner, anywhere against that end or level with the mark on his way there, stands at the counter as a player sees it
// and puts his food down there: come from the machine with his hands full, players stopped against the end or beside
// the mark with the ring clear of it, and needed a second step. One on his way past puts nothing down there, and one
// who stops a stride off the end keeps his food, as by a bin a few steps beyond it.
TEST_F(StandingSpots, ACounterTakesFoodFromAChefAgainstItBetweenItsDropMarkAndTheEndBeyond) {
    constexpr std::array SHARES = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
    // Where the walk stops the middle of his feet against a face, a little further out than its clearance; and a stride
    // further off.
    constexpr float AGAINST = WalkMesh::CLEARANCE + 0.05f, STRIDE_OFF = AGAINST + 0.45f;
    const float half = COUNTER_SIZE.x / 2, depth = COUNTER_SIZE.z / 2;
    int points = 0, missed = 0;
    ForEveryBuiltStage([&](const StageFile& file, const BuiltStage& built, Vec3) {
        for (const auto& [name, piece] : built.pieces) {
            for (const Ref<Counter>& counter : piece.place->gameObject->GetComponentsInChildren<Counter>(true)) {
                const Ref<SpotTrigger> spot = counter->counterStorage->GetComponent<SpotTrigger>();
                const Transform& at = *counter->transform;
                Vec3 drop(0), till(0);
                for (const Ref<SeenPastThePlayer>& mark : counter->GetComponentsInChildren<SeenPastThePlayer>(true))
                    (mark->transform->Parent()->Name() == "SellBoard" ? till : drop) =
                        at.InverseTransformPoint(mark->transform->Position());
                // Along x towards the end beyond the drop mark; the staff work from -z.
                const float beyond = drop.x > till.x ? 1.f : -1.f, end = half * beyond;
                struct Stand {
                    Vec3 local;
                    std::string where;
                    bool taken;
                };
                std::vector<Stand> stands;
                for (const float share : SHARES) {
                    stands.push_back(
                        {{glm::mix(drop.x, end, share), 0, -depth - AGAINST},
                         Format("against its staff's side, {0} of the way from its drop mark to its end", share),
                         true});
                    stands.push_back({{glm::mix(drop.x, end + beyond * AGAINST, share), 0, drop.z},
                                      Format("level with its drop mark, {0} of the way from it to past its end", share),
                                      true});
                    const float across = depth * (2 * share - 1);
                    stands.push_back({{end + beyond * AGAINST, 0, across},
                                      Format("against its end, {0} m from its middle", across),
                                      true});
                    stands.push_back({{end + beyond * STRIDE_OFF, 0, across},
                                      Format("a stride off its end, {0} m from its middle", across),
                                      false});
                }
                const float corner = AGAINST / std::sqrt(2.f);
                stands.push_back(
                    {{end + beyond * corner, 0, -depth - corner}, "at its corner on the staff's side", true});
                for (const auto& [local, where, taken] : stands) {
                    const Vec3 feet = WithY(at.TransformPoint(local), 0);
                    const Vec3 facing = WithY(at.Position(), 0) - feet;
                    ++points;
                    missed += Taken(feet, {spot}, facing) != taken;
                    EXPECT_EQ(Taken(feet, {spot}, facing), taken)
                        << file.fileName << ": the counter of " << name << (taken ? " does not take" : " takes")
                        << " the food of a chef at " << Text(feet) << ", " << where;
                    if (!spot->cameraSide.Touches(spot->ShapeSolid(), PlayerAt(feet)))
                        EXPECT_FALSE(Taken(feet, {spot}, Vec3(0)))
                            << file.fileName << ": the counter of " << name
                            << " takes the food of a chef on his way past at " << Text(feet) << ", " << where;
                }
            }
        }
    });
    EXPECT_GT(points, 100);
    EXPECT_EQ(missed, 0) << "of " << points;
}

// Calls `check` for each mark at which a station of a built stage is worked, with the furniture that it lies beside and
// the way towards the stage's camera, on every stage.
void ForEveryStationsMark(const std::function<void(const StageFile&, const std::string&, const Ref<Transform>&,
                                                   const MeshRenderer&, Vec3)>& check) {
    int marks = 0;
    ForEveryBuiltStage([&](const StageFile& file, const BuiltStage& built, Vec3 towardsCamera) {
        for (const auto& [name, piece] : built.pieces)
            for (const auto& mark : piece.place->gameObject->GetComponentsInChildren<MeshRenderer>(true)) {
                const Ref<Transform> look = LookOf(mark->transform);
                if (mark->Name() != "Mark" || !look) continue;
                check(file, name, look, *mark, towardsCamera);
                ++marks;
            }
    });
    EXPECT_GT(marks, 100);
}

// Whichever way a station faces its stage's camera, the camera sees each mark at which it is worked on the open floor
// beside it, its middle and most of its nearer half, and not through its counter or machine: a mark in the strip that
// the furniture hides shows little more than its edge, which is drawn over everything near the player and so seems to
// lie on top of the furniture, where nobody can stand.
TEST_F(StandingSpots, TheCameraSeesTheMiddleOfEveryStationsMarkPastItsFurniture) {
    ForEveryStationsMark([](const StageFile& file, const std::string& name, const Ref<Transform>& look,
                            const MeshRenderer& mark, Vec3 towardsCamera) {
        // Its middle, and halfway from there to its edge on the camera's side.
        const Vec3 middle = WithY(mark.transform->Position(), MARK_LIFT);
        const Vec3 nearer = middle + glm::normalize(WithY(towardsCamera, 0)) * (mark.WorldBounds().Size().x / 4);
        for (const Vec3& point : {middle, nearer})
            EXPECT_FALSE(Hides(look, point, towardsCamera))
                << file.fileName << ": the furniture of " << name << " hides its mark at " << Text(middle);
    });
}

// The share of a mark's disc that the furniture of its station hides from the camera, from points across the disc.
float HiddenShare(const Ref<Transform>& look, const MeshRenderer& mark, Vec3 towardsCamera) {
    constexpr float STEP = 0.04f;
    const Vec3 middle = WithY(mark.transform->Position(), MARK_LIFT);
    const float radius = mark.WorldBounds().Size().x / 2;
    int all = 0, hidden = 0;
    for (float x = -radius; x <= radius; x += STEP)
        for (float z = -radius; z <= radius; z += STEP) {
            if (x * x + z * z > radius * radius) continue;
            ++all;
            hidden += Hides(look, middle + Vec3(x, 0, z), towardsCamera);
        }
    return static_cast<float>(hidden) / static_cast<float>(all);
}

// A mark is read by the whole of its disc: where the top of its counter, machine or kiosk is drawn over a sliver of it
// the rest seems to run on under the furniture, so that it looks as if it lay partly on top of it. All of it, or all
// but a thin edge, shows on the floor, the kiosks' too, whose screens hid an edge of theirs.
TEST_F(StandingSpots, TheCameraSeesNearlyTheWholeOfEveryStationsMark) {
    static constexpr float MOST_HIDDEN = 0.05f;
    ForEveryStationsMark([](const StageFile& file, const std::string& name, const Ref<Transform>& look,
                            const MeshRenderer& mark, Vec3 towardsCamera) {
        const float share = HiddenShare(look, mark, towardsCamera);
        EXPECT_LE(share, MOST_HIDDEN) << file.fileName << ": the furniture of " << name << " hides "
                                      << RoundToInt(share * 100) << " % of its mark at "
                                      << Text(mark.transform->Position());
    });
}

// A bin's mark lies on its camera's side, where a chef who walks up to the bin from the floor that the camera looks
// over comes to stand, the mark in sight in front of the bin as he comes. On Café Lavande it lay beyond the bin, where
// a chef who stood against it kept his trash, the mark hidden behind his body and what he carried.
TEST_F(StandingSpots, EveryBinsMarkLiesOnItsCamerasSide) {
    int bins = 0;
    ForEveryBuiltStage([&](const StageFile& file, const BuiltStage& built, Vec3 towardsCamera) {
        const Vec3 towards = AlongTheFloor(towardsCamera);
        for (const auto& bin : built.stage->gameObject->GetComponentsInChildren<TrashBox>(true)) {
            const Ref<NavMeshObstacle> blocker = bin->GetComponentInChildren<NavMeshObstacle>(true);
            ASSERT_TRUE(blocker) << file.fileName;
            const Vec3 middle = blocker->transform->TransformPoint(blocker->Center());
            for (const auto& mark : bin->GetComponentsInChildren<MeshRenderer>(true)) {
                if (mark->Name() != "Mark") continue;
                const Vec3 out = glm::normalize(WithY(mark->transform->Position() - middle, 0));
                EXPECT_GT(glm::dot(out, towards), 0.5f)
                    << file.fileName << ": the bin at " << Text(bin->transform->Position())
                    << " has its mark on the side away from the camera";
                ++bins;
            }
        }
    });
    EXPECT_GE(bins, 10);
}

// Whether the chef can walk straight along the floor between the two points.
bool IsOpenFloor(Vec3 from, Vec3 to) {
    constexpr float STEP = 0.1f;
    const int steps = CeilToInt(glm::distance(from, to) / STEP);
    for (int i = 0; i <= steps; ++i)
        if (!NavMesh::SamplePosition(glm::mix(from, to, static_cast<float>(i) / steps), 0.01f)) return false;
    return true;
}

// Where everything is built on a stage, the chef who comes up to a station's mark from the floor in front of it, with
// two keys held square at the station as a player holds them, is served where he comes to a stop against it: its
// blocker does not keep his feet off what is drawn, and a mark that lies where nobody can come from is mended.
class WalkingUpToMarks : public Play, public testing::WithParamInterface<int> {
protected:
    // How far out from the mark he starts at the most, and the steps in which the open floor there is measured.
    static constexpr float START_OUT = 1.1f, OPEN_STEP = 0.05f;

    // The station that a mark lies in: the object above its look, with the blocker that it stands behind.
    static Ref<GameObject> StationOf(const MarkOnTheFloor& mark) {
        const Ref<Transform> look = LookOf(mark.transform);
        return look ? look->Parent()->gameObject : nullptr;
    }

    // The way out from the station's footprint across the mark, along one of the station's own axes.
    static Vec3 OutFrom(const NavMeshObstacle& blocker, Vec3 mark) {
        const Transform& at = *blocker.transform;
        const Vec3 local = at.InverseTransformPoint(mark) - blocker.Center(), half = blocker.Size() / 2.f;
        const bool beyondFront = std::abs(local.z) - half.z >= std::abs(local.x) - half.x;
        return Normalized(WithY(
            beyondFront ? at.Forward() * (local.z < 0 ? -1.f : 1.f) : at.Right() * (local.x < 0 ? -1.f : 1.f), 0));
    }

    // Two keys that push the stick along `way` on the floor, if any do.
    static std::optional<std::pair<Key, Key>> KeysTowards(Vec3 way) {
        const std::pair<Key, Key> diagonals[] = {
            {Key::W, Key::D}, {Key::W, Key::A}, {Key::S, Key::D}, {Key::S, Key::A}};
        const auto stickOf = [](Key key) {
            return key == Key::W   ? Vec::FORWARD
                   : key == Key::S ? -Vec::FORWARD
                   : key == Key::D ? Vec::RIGHT
                                   : -Vec::RIGHT;
        };
        for (const auto& keys : diagonals) {
            const Vec3 stick = Normalized(stickOf(keys.first) + stickOf(keys.second));
            if (glm::dot(Euler(0, GameCamera().GetRotation().y, 0) * stick, way) > 0.99f) return keys;
        }
        return std::nullopt;
    }

    // Where the chef comes to a stop against what stands ahead, from `start`, holding `keys` that push him along `way`:
    // where a player lets go, since held on he slides along it and round it.
    Vec3 WalkUp(Vec3 start, Vec3 way, std::pair<Key, Key> keys) {
        constexpr float LIMIT_SECONDS = 3, STILL = 0.2f;
        // A camera visit that came by itself as the keys of the last walk were let go holds him: it is waited out.
        for (int tries = 0; tries < 3; ++tries) {
            game.RunUntil([] { return GameDriver::CanSteer() && !PlayerAttention::IsScreenUp(); });
            CurPlayer().transform->SetPosition(start);
            game.Step();
            if (!PlayerAttention::IsScreenUp()) break;
        }
        InputFeed::KeyDown(keys.first);
        InputFeed::KeyDown(keys.second);
        Vec3 at = CurPlayer().transform->Position();
        for (float held = 0; held < LIMIT_SECONDS; held += game.frameSeconds) {
            game.Step();
            const Vec3 next = CurPlayer().transform->Position();
            const float stride = CurPlayer().MoveSpeed() * game.frameSeconds;
            const bool stopped = held > 0.2f && glm::dot(next - at, way) < STILL * stride;
            at = next;
            if (stopped) break;
        }
        InputFeed::KeyUp(keys.first);
        InputFeed::KeyUp(keys.second);
        game.Step();
        return at;
    }
};

TEST_P(WalkingUpToMarks, TheChefWhoComesUpToAStationsMarkIsServedWhereHeStops) {
    const int stageId = GetParam();
    LaunchAllBuiltOn(stageId);
    int marks = 0;
    for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>()) {
        const Ref<GameObject> station = mark->isStationSpot ? StationOf(*mark) : nullptr;
        if (!station || !mark->gameObject->ActiveInHierarchy()) continue;
        const Ref<NavMeshObstacle> blocker = station->GetComponent<NavMeshObstacle>();
        ASSERT_TRUE(blocker) << station->Path() << " stands behind no blocker";
        std::vector<Ref<Collider>> triggers;
        for (const auto& collider : station->GetComponentsInChildren<Collider>())
            if (collider->isTrigger) triggers.push_back(collider);

        const Vec3 middle = WithY(mark->transform->Position(), 0), out = OutFrom(*blocker, middle);
        const std::string what = fmt::format("stage {}: the mark of {} at {}", stageId, station->Path(), Text(middle));
        // As far out as the floor lies open, up to a step or two; a wall or a table may stand closer.
        const Vec3 edge = middle + out * mark->extent.x;
        float open = 0;
        while (open < START_OUT && IsOpenFloor(edge, middle + out * (open + OPEN_STEP))) open += OPEN_STEP;
        if (open < mark->extent.x + 2 * OPEN_STEP) {
            ADD_FAILURE() << what << " has no open floor in front of it to come from";
            continue;
        }
        const Vec3 start = middle + out * open;
        const std::optional<std::pair<Key, Key>> keys = KeysTowards(-out);
        ASSERT_TRUE(keys) << what << ": no two keys point square at its station";
        const Vec3 end = WalkUp(start, -out, *keys);
        EXPECT_TRUE(std::ranges::any_of(triggers,
                                        [&](const Ref<Collider>& trigger) { return trigger->Touches(PlayerAt(end)); }))
            << what << " does not serve the chef who stops at " << Text(end);
        ++marks;
    }
    EXPECT_GT(marks, 3);
}

// A chef who walks up to a station's mark from the camera's side and lets go with the mark behind his body, the ring at
// his feet still short of it, is seen to stand on it, as on a pad, and is served there: on Copper Kettle players
// stopped so before the graded counter's drop mark with four hot dogs, the ring 0.63 m short, and for two minutes
// nothing went onto the counter; others before the grill's, the bin's and the machine's marks, and needed a second
// step. So is one who comes up to it at a slant, as players did who came along a machine's front and stopped with its
// mark ahead and to one side, half behind the chef. One who stops as far off, having walked along the camera's side
// past it, heads elsewhere and is not served:
// the bin keeps the trash of one who only passes by. The counter at each of its grades, every machine, the bin, and the
// packing table's mark to put ingredients down.
TEST_P(WalkingUpToMarks, AChefWhoStopsWithAMarkBehindHisBodyIsServedWhereHeHeadsOntoIt) {
    // How far off straight at the mark he heads as he comes up to it at a slant, in degrees.
    constexpr float RING_SHORT = 0.6f, RUN_UP = 2, SLANT = 60;
    const int stageId = GetParam();
    LaunchAllBuiltOn(stageId);
    StageObjectLists& objects = Game().Objects();
    const Vec3 towards = -glm::normalize(WithY(GameCamera().camera->transform->Forward(), 0)),
               across = glm::normalize(WithY(GameCamera().camera->transform->Right(), 0));
    const auto drop = [] {
        while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
        Game().Objects().ItemCountInit();
    };
    const auto carry = [&](ItemType type) {
        drop();
        for (int i = 0; i < 2; ++i) CurPlayer().CreateItem(type);
        Game().Objects().ItemCountInit();
    };
    struct Case {
        std::string what;
        Ref<Component> station;
        // Readies the station and what the chef carries, and tells whether he was served.
        std::function<void()> ready;
        std::function<bool()> served;
        // The marks at which it is tried; all but the till's where absent.
        std::function<bool(const Transform&)> at = {};
    };
    std::vector<Case> cases;
    const Ref<Counter> counter = objects.zoneCounters[0].at(0);
    for (int grade = 0; grade < FACILITY_GRADES; ++grade)
        cases.push_back({fmt::format("the counter at grade {}", grade), counter,
                         [&, grade] {
                             counter->node->SetGrade(grade);
                             carry(counter->itemTypes.front());
                         },
                         [] { return CurPlayer().ItemCount() < 2; }});
    for (const Ref<CoffeeMachine>& machine : objects.zoneCoffeeMachines[0])
        cases.push_back({"the machine " + machine->gameObject->Path(), machine,
                         [&, machine] {
                             drop();
                             machine->SetCount(3);
                         },
                         [] { return CurPlayer().ItemCount() > 0; }});
    for (const Ref<TrashBox>& bin : objects.zoneTrashBox[0])
        cases.push_back(
            {"the bin", bin, [&] { carry(ItemType::EmptyCup); }, [] { return CurPlayer().ItemCount() == 0; }});
    for (const std::vector<Ref<PackageTable>>& zone : objects.zonePackageTables)
        for (const Ref<PackageTable>& table : zone) {
            // Ingredients go down at the end away from the packages.
            const auto awayFromPackages = [table](const Transform& mark) {
                const Transform& body = *table->transform;
                return body.InverseTransformPoint(mark.Position()).x *
                           body.InverseTransformPoint(table->itemsTransform->Position()).x <
                       0;
            };
            cases.push_back({"the packing table", table, [&, table] { carry(table->itemTypes.front()); },
                             [] { return CurPlayer().ItemCount() < 2; }, awayFromPackages});
        }

    int tried = 0;
    for (const Case& each : cases) {
        if (!each.station->gameObject->ActiveInHierarchy()) continue;
        for (const Ref<SeenPastThePlayer>& mark : each.station->GetComponentsInChildren<SeenPastThePlayer>()) {
            // The till's mark, where the chef sells.
            if (mark->transform->Parent()->Name() == "SellBoard") continue;
            if (each.at && !each.at(*mark->transform)) continue;
            const Vec3 middle = WithY(mark->transform->Position(), 0);
            const Vec3 stop = middle + towards * (mark->touch + RING_SHORT);
            // Passing by, he walks away from the rest of the station, which a counter's zone takes in as well.
            const Ref<NavMeshObstacle> blocker = each.station->GetComponent<NavMeshObstacle>();
            const Vec3 past =
                across *
                (glm::dot(across, blocker->transform->TransformPoint(blocker->Center()) - middle) > 0 ? -1.f : 1.f);
            // Straight up to it, up to it at a slant from the side away from the station's rest, and past it.
            const Vec3 slanted =
                glm::normalize(-towards * std::cos(glm::radians(SLANT)) - past * std::sin(glm::radians(SLANT)));
            const std::pair<const char*, Vec3> ways[] = {
                {"walking up to it", -towards}, {"walking up to it at a slant", slanted}, {"passing by", past}};
            for (const auto& [how, way] : ways) {
                const bool headsOnto = way != past;
                const Vec3 start = stop - way * RUN_UP;
                if (!IsOpenFloor(start, stop) || !IsOpenFloor(stop, middle + towards * mark->touch)) continue;
                SCOPED_TRACE(fmt::format("stage {}: {}, {}", stageId, each.what, how));
                game.RunUntil([] { return GameDriver::CanSteer() && !PlayerAttention::IsScreenUp(); });
                each.ready();
                CurPlayer().transform->SetPosition(start);
                CurPlayer().transform->SetRotation(LookRotation(way));
                game.Step(2);
                ASSERT_FALSE(each.served()) << "he is served where he starts";
                const auto there = [&] {
                    const Vec3 feet = WithY(CurPlayer().transform->Position(), 0);
                    return way == -towards ? glm::dot(feet - middle, towards) <= mark->touch + RING_SHORT
                                           : glm::dot(feet - stop, way) >= 0;
                };
                game.SteerUntil(way == -towards ? middle : stop + way * RUN_UP, there);
                game.RunFor(1);
                const float short_ = Distance(WithY(CurPlayer().transform->Position(), 0), middle) - mark->touch;
                ASSERT_NEAR(short_, RING_SHORT, 0.15f) << "the ring stopped elsewhere";
                EXPECT_EQ(each.served(), headsOnto) << "with the ring " << short_ << " m short of the mark";
                ++tried;
            }
        }
    }
    drop();
    EXPECT_GT(tried, 0) << "no mark has open floor on the camera's side";
}

// Walked up to the end of the counter beyond its drop mark with two keys held square at it, as from the machine, the
// chef who lets go where it stops him puts his food down there within a second of the game's time: players stopped so
// with the ring clear of the mark, and nothing went onto the counter until a second step.
TEST_P(WalkingUpToMarks, AChefStoppedAgainstTheCountersEndPutsHisFoodDown) {
    constexpr float RUN_UP = 1.1f, CARRIED = 2;
    const int stageId = GetParam();
    LaunchAllBuiltOn(stageId);
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    const Transform& at = *counter->transform;
    float drop = 0, till = 0;
    for (const Ref<SeenPastThePlayer>& mark : counter->GetComponentsInChildren<SeenPastThePlayer>())
        (mark->transform->Parent()->Name() == "SellBoard" ? till : drop) =
            at.InverseTransformPoint(mark->transform->Position()).x;
    const float beyond = drop > till ? 1.f : -1.f;
    const Vec3 out = WithY(at.TransformDirection({beyond, 0, 0}), 0);
    int tried = 0;
    for (const float across : {-0.3f, 0.f, 0.3f}) {
        const Vec3 face = WithY(at.TransformPoint({beyond * COUNTER_SIZE.x / 2, 0, across}), 0);
        const Vec3 start = face + out * RUN_UP;
        if (!IsOpenFloor(start, face + out * (WalkMesh::CLEARANCE + 0.05f))) continue;
        const std::optional<std::pair<Key, Key>> keys = KeysTowards(-out);
        ASSERT_TRUE(keys) << "stage " << stageId << ": no two keys point square at the counter's end";
        SCOPED_TRACE(fmt::format("stage {}: walked up to the counter's end {} m from its middle", stageId, across));
        while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
        for (int i = 0; i < CARRIED; ++i) CurPlayer().CreateItem(counter->itemTypes.front());
        Game().Objects().ItemCountInit();
        const Vec3 end = WalkUp(start, -out, *keys);
        ASSERT_LT(FromFootprint(*counter->GetComponent<NavMeshObstacle>(), end), WalkMesh::CLEARANCE + 0.1f)
            << "he stopped at " << Text(end) << ", short of the counter";
        game.RunFor(1);
        EXPECT_LT(CurPlayer().ItemCount(), CARRIED) << "he stopped at " << Text(end);
        ++tried;
    }
    if (tried == 0) GTEST_SKIP() << "a wall or a facility stands a step beyond the counter's end";
}

// A chef who rests facing the bin with the ring at his feet short of its mark keeps the food that he carries, however
// near: the reach that takes trash from one who heads onto the mark took a whole stack of food from one who had stopped
// nearly a metre short of it. On the mark, he throws it away.
TEST_P(WalkingUpToMarks, AChefWhoRestsShortOfTheBinsMarkKeepsHisFood) {
    constexpr int CARRIED = 3;
    const int stageId = GetParam();
    LaunchAllBuiltOn(stageId);
    StageObjectLists& objects = Game().Objects();
    const Vec3 towards = -glm::normalize(WithY(GameCamera().camera->transform->Forward(), 0));
    const ItemType food = objects.zoneCounters[0].at(0)->itemTypes.front();
    int tried = 0;
    for (const Ref<TrashBox>& bin : objects.zoneTrashBox[0]) {
        if (!bin->gameObject->ActiveInHierarchy()) continue;
        for (const Ref<SeenPastThePlayer>& mark : bin->GetComponentsInChildren<SeenPastThePlayer>()) {
            const Vec3 middle = WithY(mark->transform->Position(), 0);
            // How far the ring stops short of the mark, towards the camera; none where it lies on the mark.
            for (const float isShort : {-0.2f, 0.3f, 0.6f, 0.9f}) {
                const Vec3 at = middle + towards * (mark->touch + isShort);
                if (!NavMesh::SamplePosition(at, 0.05f)) continue;
                SCOPED_TRACE(fmt::format("stage {}: the ring {} m short of the bin's mark", stageId, isShort));
                CurPlayer().transform->SetPosition(Game().curStage->firstPosition);
                game.Step(3);
                while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
                for (int i = 0; i < CARRIED; ++i) CurPlayer().CreateItem(food);
                Game().Objects().ItemCountInit();
                CurPlayer().transform->SetPosition(at);
                CurPlayer().transform->SetRotation(LookRotation(-towards));
                game.RunFor(3);
                EXPECT_EQ(CurPlayer().ItemCount(), isShort > 0 ? CARRIED : 0);
                ++tried;
            }
        }
    }
    EXPECT_GE(tried, 2) << "no bin has open floor on the camera's side";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WalkingUpToMarks, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

// A table's tips go to the chef with its tray: wherever he stands to clear it, all round, he takes its money too, and
// not only from the side where the pile lies.
class TableTips : public Play, public testing::WithParamInterface<int> {};

TEST_P(TableTips, AreTakenFromWhereverTheTrayIs) {
    const int stageId = GetParam();
    LaunchAllBuiltOn(stageId);
    const Vec3 away = Game().curStage->firstPosition;
    int spots = 0;
    for (const int zone : {0, 1})
        for (const Ref<Table>& table : Game().Objects().zoneTables[zone]) {
            if (!table->gameObject->ActiveInHierarchy()) continue;
            Ref<BoxCollider> clearing;
            for (const Ref<BoxCollider>& box : table->gameObject->GetComponents<BoxCollider>())
                if (box->isTrigger) clearing = box;
            ASSERT_TRUE(clearing);
            const Vec3 half = clearing->size / 2.f;
            // The middle of each side of the floor that he clears it from, and its corners.
            for (const Vec2& side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 1}, Vec2{-1, 1},
                                     Vec2{1, -1}, Vec2{-1, -1}}) {
                const Vec3 spot = WithY(
                    table->transform->TransformPoint(clearing->center + Vec3{side.x * half.x, 0, side.y * half.z}), 0);
                if (!NavMesh::SamplePosition(spot, 0.01f) || !clearing->Touches(PlayerAt(spot))) continue;
                CurPlayer().transform->SetPosition(away);
                game.Step(3);
                table->moneyArea->SetMoneyCount(4);
                CurPlayer().transform->SetPosition(spot);
                // A pad that he pays for there may send the camera to what it builds, and the pile waits for it.
                game.RunFor(1);
                game.RunUntil([] { return GameDriver::CanSteer() && !PlayerAttention::IsScreenUp(); }, 10);
                game.RunFor(1);
                EXPECT_EQ(table->moneyArea->MoneyCountForData(), 0)
                    << "stage " << stageId << ": " << table->gameObject->Path() << " keeps its tips from "
                    << Text(spot);
                ++spots;
            }
        }
    EXPECT_GT(spots, 3);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, TableTips, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

// The player's body carried in a straight line from one place to another, `aside` further to each side than he is.
Solid Walk(Vec3 from, Vec3 to, float aside) {
    const Vec3 along = WithY(to - from, 0);
    const float length = glm::length(along);
    const Vec3 forward = length > 0 ? along / length : Vec3(1, 0, 0), up(0, 1, 0);
    return {.center = WithY((from + to) / 2.f, BODY_HEIGHT / 2),
            .axes = glm::mat3(forward, up, glm::cross(forward, up)),
            .extents = {length / 2, BODY_HEIGHT / 2 - PLAYER_BODY_RADIUS, 0},
            .radius = PLAYER_BODY_RADIUS + aside};
}

// What is surely built or open before a facility or a plot is put on sale: what the steps that show it need, the plot
// that it stands on, and what is built before those in turn.
std::set<std::string> BuiltBefore(const StageFile& file, const std::string& name) {
    std::set<std::string> before;
    std::vector<std::string> open{name};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        std::vector<std::string> prior;
        if (const StageFile::Facility* facility = file.FindFacility(next); facility && facility->plot > 0)
            prior.push_back(file.plots.at(facility->plot).name);
        for (const auto& flow : file.flows)
            for (const StageFile::Step& step : flow)
                if (std::ranges::count(step.shows, next))
                    for (const StageFile::Step::Need& need : step.needs) prior.push_back(need.name);
        for (const std::string& one : prior)
            if (before.insert(one).second) open.push_back(one);
    }
    return before;
}

// A mark serves the chef with his feet up to 0.95 m from its middle, and 1.25 m on the camera's side, where he comes
// from there; one who lets go of the key as serving begins stops up to half a metre further on. Walking, he keeps
// within half a metre of the straight way. Marks further apart than a few strides are seldom walked between in one go,
// and walls and furniture often part them.
constexpr float STOPS_WITHIN = 0.95f + 0.5f, WALKS_WITHIN = 0.5f, NEAR = 6;

// A chef who works goes from mark to mark of one zone's stations: from a machine to the counter's stack, on to its till
// and to the bin, or to the drive-through and the packing table. No pad may take him where he stops, nor on the short
// way between two marks, or it spends the money he saves while he only works: no upgrade or district pad, and no pad
// that builds a facility while it is still on sale there, that is unless the facility is surely built before the
// station that he works at.
TEST_F(StandingSpots, NoPadTakesTheChefWhileHeWorks) {
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        std::map<Zone, std::vector<std::pair<std::string, Vec3>>> marks;
        // Each pad with the facility that it builds, if it builds one.
        std::vector<std::tuple<std::string, Ref<PayArea>, bool>> pads;
        std::map<std::string, std::set<std::string>> before;
        // Where the chef stands against a machine's end, with the way he faces it.
        std::vector<std::tuple<std::string, Vec3, Vec3>> ends;
        for (const auto& [name, piece] : built.pieces) {
            for (const auto& pad : piece.place->gameObject->GetComponentsInChildren<PayArea>(true))
                if (pad->createCollider) pads.push_back({name, pad, static_cast<bool>(pad->GetComponent<BuildArea>())});
            if (const StageFile::Facility* facility = file->FindFacility(name)) {
                for (const auto& mark : piece.place->gameObject->GetComponentsInChildren<MeshRenderer>(true))
                    if (mark->Name() == "Mark") marks[facility->zone].push_back({name, mark->WorldBounds().Center()});
                before[name] = BuiltBefore(*file, name);
            }
            // A machine serves him against its end by its food too, and from as far out as its spot reaches there,
            // where he stops on his way in from that side as the food starts to come.
            for (const Ref<CoffeeMachine>& machine :
                 piece.place->gameObject->GetComponentsInChildren<CoffeeMachine>(true)) {
                const Ref<SpotTrigger> spot = machine->machineBoxCollider.As<SpotTrigger>();
                const Vec3 facing = -spot->transform->Right();
                const float front = MACHINE_SIZE.z / 2 + PLAYER_BODY_RADIUS,
                            end = MACHINE_SIZE.x / 2 + PLAYER_BODY_RADIUS;
                for (const float share : {0.f, 0.5f, 1.f}) {
                    const auto at = [&](float out) {
                        return WithY(
                            spot->transform->TransformPoint({out, 0, front + (MACHINE_OUTPUT.z - front) * share}), 0);
                    };
                    float out = end;
                    while (out < end + 2 && Taken(at(out + 0.05f), {spot}, facing)) out += 0.05f;
                    ends.push_back({name, at(end), facing});
                    ends.push_back({name, at(out), facing});
                }
            }
        }
        // Whether a facility is surely built once the station is worked. The bin is worked once a table gives a tray
        // to throw away, that is once a table of its zone and a machine that makes the food for it stand.
        const auto builtBy = [&](const std::string& facility, const std::string& station) {
            const auto builtBefore = [&](const std::string& other) {
                return other == facility || before.at(other).contains(facility);
            };
            const StageFile::Facility* worked = file->FindFacility(station);
            if (worked->kind != FacilityKind::Trash) return builtBefore(station);
            const auto allOf = [&](FacilityKind kind) {
                return std::ranges::all_of(file->facilities, [&](const StageFile::Facility& one) {
                    return one.kind != kind || one.zone != worked->zone || builtBefore(one.name);
                });
            };
            return allOf(FacilityKind::Table) || allOf(FacilityKind::CoffeeMachine);
        };
        // Whether a pad is on sale while the chef works at all of the stations.
        const auto onSaleAtWork = [&](const std::string& owner, bool builds, const std::vector<std::string>& stations) {
            return !builds ||
                   std::ranges::none_of(stations, [&](const std::string& station) { return builtBy(owner, station); });
        };
        const auto expectClear = [&](const std::string& what, const Solid& chef,
                                     const std::vector<std::string>& stations, std::vector<Vec3> headings) {
            for (const auto& [owner, pad, builds] : pads)
                if (onSaleAtWork(owner, builds, stations))
                    EXPECT_FALSE(std::ranges::any_of(
                        headings, [&](Vec3 heading) { return TakesHeading(*pad->createCollider, chef, heading); }))
                        << file->fileName << ": the " << (builds ? "build " : "") << "pad of " << owner
                        << " takes the chef " << what;
        };
        for (const auto& [station, at, facing] : ends)
            expectClear("who stops against the end of " + station + " " + Text(at), PlayerAt(at), {station}, {facing});
        for (const auto& [zone, zoneMarks] : marks) {
            for (size_t i = 0; i < zoneMarks.size(); ++i) {
                const auto& [station, at] = zoneMarks[i];
                // There he heads at the station, onto no pad.
                expectClear("who stops at a mark of " + station + " " + Text(at), Walk(at, at, STOPS_WITHIN), {station},
                            {Vec3(0)});
                for (size_t j = i + 1; j < zoneMarks.size(); ++j) {
                    const auto& [next, to] = zoneMarks[j];
                    if (glm::distance(at, to) <= NEAR)
                        expectClear("on his way from " + station + " " + Text(at) + " to " + next + " " + Text(to),
                                    Walk(at, to, WALKS_WITHIN), {station, next}, {to - at, at - to});
                }
            }
        }
        Destroy(built.stage->gameObject);
    }
}

// A player looks for a station's upgrade beside the station. Where its usual place is taken by the marks and the ways
// between them, the upgrade pad still lies within a few strides of the furniture, in the same glance as the station.
TEST_F(StandingSpots, EveryUpgradePadLiesBesideWhatItUpgrades) {
    // The usual pad lies 2.4 m out from a machine or a counter; a pad moved clear of where the chef stops at a mark,
    // up to 2.2 m beyond the furniture, lies about 3.4 m out. Past 4.2 m it reads as another station's.
    constexpr float BESIDE = 4.2f;
    int pads = 0;
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        for (const auto& [name, piece] : built.pieces) {
            if (!piece.upgradePad) continue;
            const Ref<NavMeshObstacle> blocker = piece.place->gameObject->GetComponentInChildren<NavMeshObstacle>(true);
            ASSERT_TRUE(blocker) << file->fileName << ": " << name << " stands on no footprint";
            const Vec3 at = piece.upgradePad->transform->Position();
            EXPECT_LE(FromFootprint(*blocker, at), BESIDE)
                << file->fileName << ": the upgrade pad of " << name << " at " << Text(at) << " lies far from it";
            ++pads;
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(pads, 100);
}

// What the floor plan keeps a pad's tile off, as the check of the floor plan has it: walls, props, ad objects, the
// pads of plots but one and the piles.
std::vector<Footprint> FloorPlanOf(const StageFile& file, const std::string& without = {}) {
    constexpr float AD = 1.6f, PLOT_PAD = 2.1f, PILE = 1.1f;
    std::vector<Footprint> plan;
    const auto turned = [](Vec2 at, Vec2 size, float yaw) {
        return Footprint{at, size / 2.f, FromAbove(Euler({0, yaw, 0}) * Vec3{1, 0, 0})};
    };
    const auto square = [](Vec2 at, float size) { return Footprint{at, Vec2{size / 2}}; };
    for (const WallRun& wall : PlanWalls(file, 45))
        if (!wall.untilPlot) plan.push_back(turned(wall.Middle(), {wall.Length(), WALL_THICKNESS}, wall.Yaw()));
    const auto prop = [&](const StageFile::Prop& one) {
        if (const Vec2 size = FindProp(one.model)->size; size != Vec2{0}) plan.push_back(turned(one.at, size, one.yaw));
    };
    for (const StageFile::Plot& plot : file.plots) {
        std::ranges::for_each(plot.props, prop);
        for (const Vec2& ad : plot.ads) plan.push_back(square(ad, AD));
        if (plot.IsBought() && plot.name != without) plan.push_back(square(plot.pad, PLOT_PAD));
    }
    std::ranges::for_each(file.structures, prop);
    if (file.decoration) prop(*file.decoration);
    plan.push_back(square(file.pile, AD));
    for (const Ref<MoneyArea>& pile : FindObjectsOfType<MoneyArea>(true))
        plan.push_back(square(FromAbove(pile->transform->Position()), PILE));
    return plan;
}

// The plots that are surely open once a step offers the facility's upgrade.
std::set<std::string> OpenForItsUpgrade(const StageFile& file, const std::string& name) {
    std::set<std::string> open = BuiltBefore(file, name);
    std::optional<std::set<std::string>> common;
    for (const auto& flow : file.flows)
        for (const StageFile::Step& step : flow) {
            if (!std::ranges::count(step.upgrades, name)) continue;
            std::set<std::string> these;
            for (const StageFile::Step::Need& need : step.needs) {
                these.insert(need.name);
                these.merge(BuiltBefore(file, need.name));
            }
            if (common)
                std::erase_if(*common, [&](const std::string& one) { return !these.contains(one); });
            else
                common = these;
        }
    if (common) open.merge(*common);
    return open;
}

// Whether a pad at `point` lies beside the furniture at `place` along the floor as well, not behind a wall from it.
bool ReachedStraightFrom(Vec3 place, Vec3 point) {
    constexpr float AROUND = 3, DETOUR = 1.5f, STEP = 1;
    const std::optional<Vec3> from = NavMesh::SamplePosition(WithY(place, 0), AROUND);
    if (!from) return false;
    const NavMeshPath path = NavMesh::CalculatePath(*from, point);
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
    return path.status == NavMeshPathStatus::Complete &&
           length <= DETOUR * Distance(WithY(*from, 0), WithY(point, 0)) + STEP;
}

// Whether a point lies on the floor of the base or of a plot among `open`.
bool OnOpenFloor(const StageFile& file, const std::set<std::string>& open, Vec2 point) {
    for (size_t i = 0; i < file.plots.size(); ++i)
        for (const StageFile::Patch& patch : file.plots[i].patches)
            if ((file.plots[i].IsFloor(patch) || IsWalkable(patch.surface)) && patch.Contains(point))
                return i == 0 || open.contains(file.plots[i].name);
    return false;
}

// A guest's body, who keeps to his line exactly as he waits in it.
constexpr float GUEST_RADIUS = 0.3f;

float Cross(Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; }

float SegmentsApart(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto toSegment = [](Vec2 p, Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        const float t =
            glm::dot(along, along) > 0 ? glm::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.f, 1.f) : 0.f;
        return glm::distance(p, from + along * t);
    };
    const float cross1 = Cross(b - a, c - a), cross2 = Cross(b - a, d - a), cross3 = Cross(d - c, a - c),
                cross4 = Cross(d - c, b - c);
    if (cross1 * cross2 < 0 && cross3 * cross4 < 0) return 0;
    return std::min({toSegment(a, c, d), toSegment(b, c, d), toSegment(c, a, b), toSegment(d, a, b)});
}

// Whether guests who stand along a line hide the face of a pad whose tile lies within `tile` from the camera:
// whether the line runs within a guest's body of the floor under the sight from the face, which takes the
// middle half of the tile, up to a guest's height.
bool HidesFromTheCamera(Vec3 lineFrom, Vec3 lineTo, const Bounds& tile) {
    const Vec3 forward = Camera::Main()->transform->Forward();
    const Vec2 toTheCamera = -FromAbove(forward) * PERSON_HEIGHT / -forward.y;
    const Vec2 middle = FromAbove(tile.Center()), half = FromAbove(tile.Size()) / 4.f;
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) {
            const Vec2 face = middle + half * Vec2(x, z);
            if (SegmentsApart(face, face + toTheCamera, FromAbove(lineFrom), FromAbove(lineTo)) < GUEST_RADIUS)
                return true;
        }
    return false;
}

// Whether guests who wait along a line from `from` to `to` stand on a pad or hide it from the camera.
bool InTheLine(Vec3 from, Vec3 to, const Collider& pad) {
    return ShapeOf(pad).Touches(Walk(from, to, GUEST_RADIUS - PLAYER_BODY_RADIUS)) ||
           HidesFromTheCamera(from, to, pad.WorldBounds());
}

// The triggers of the mats of every office and fitting room on the stage.
std::vector<Ref<Collider>> MatsOn(GameDriver& game) {
    std::vector<Ref<Collider>> mats;
    for (const auto& room : game.FindAll<HRUpgradeArea>()) mats.push_back(room->GetComponent<Collider>());
    for (const auto& room : game.FindAll<PlayerUpgradeArea>()) mats.push_back(room->GetComponent<Collider>());
    for (const auto& room : game.FindAll<SkinRoom>()) mats.push_back(room->GetComponent<Collider>());
    return mats;
}

// A chef who works walks the same few ways over and over, by the shortest way round the furniture, as the bot walks
// them and a player who knows the restaurant does: with the trays from a table to the nearest bin of its zone, from the
// bin to a machine for more food, and from the till to a table to clear it. No pad that is on sale meanwhile may take
// him there, or clearing a table buys an upgrade or a district, wherever the floor near the pad's place has room for it
// off those ways.
class WalkedWays : public Play, public testing::WithParamInterface<int> {
protected:
    // The facility that an object of the stage belongs to, by its place's name, and that place.
    static Ref<Transform> PlaceOf(Ref<Transform> part, const StageFile& file) {
        while (part && !file.FindFacility(part->Name())) part = part->Parent();
        return part;
    }

    static float LengthOf(const std::vector<Vec3>& way) {
        float length = 0;
        for (size_t i = 1; i < way.size(); ++i) length += Distance(way[i - 1], way[i]);
        return length;
    }

    // The walk from the floor beside a table, where its trigger takes the chef, to a station's spot; none where either
    // cannot be reached.
    static std::optional<std::vector<Vec3>> WayFrom(const Collider& table, const Collider& spot) {
        const Bounds at = table.WorldBounds();
        const std::optional<Vec3> end = NavMesh::SamplePosition(WithY(ShapeOf(spot).center, 0), 1);
        if (!end) return std::nullopt;
        std::optional<std::vector<Vec3>> shortest;
        // From the middle of whichever side of the table is nearest to the spot along the floor, where the trigger
        // takes him as his body touches it.
        for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            const Vec3 rim = WithY(at.Center() + side * (at.Size() / 2.f + Vec3(PLAYER_BODY_RADIUS / 2)), 0);
            const std::optional<Vec3> start = NavMesh::SamplePosition(rim, FEET_INSIDE);
            if (!start) continue;
            const NavMeshPath path = NavMesh::CalculatePath(*start, *end);
            if (path.status == NavMeshPathStatus::Complete &&
                (!shortest || LengthOf(path.corners) < LengthOf(*shortest)))
                shortest = path.corners;
        }
        return shortest;
    }

    // The walk between two stations' spots.
    static std::optional<std::vector<Vec3>> WayBetween(const Collider& from, const Collider& to) {
        const std::optional<Vec3> start = NavMesh::SamplePosition(WithY(ShapeOf(from).center, 0), 1),
                                  end = NavMesh::SamplePosition(WithY(ShapeOf(to).center, 0), 1);
        if (!start || !end) return std::nullopt;
        const NavMeshPath path = NavMesh::CalculatePath(*start, *end);
        if (path.status != NavMeshPathStatus::Complete) return std::nullopt;
        return path.corners;
    }

    // One straight stretch of a walk between two facilities, and how much further to each side than the chef's body
    // what walks there reaches.
    struct Walked {
        std::string from, to;
        Vec3 a, b;
        float aside = 0;
        // He stands at a pile that he has come to, heading onto no pad beyond it.
        bool atAPile = false;
    };

    static void Add(std::vector<Walked>& walks, const std::string& from, const std::string& to,
                    const std::optional<std::vector<Vec3>>& way, float aside = 0) {
        for (size_t i = 1; way && i < way->size(); ++i) walks.push_back({from, to, way->at(i - 1), way->at(i), aside});
    }

    // Whether a pad whose tile is `tile` across, moved by `move`, would lie on open floor, clear of every walk, of
    // where the chef works, of the other pads and of what the floor plan keeps it off.
    static bool FitsOffTheWays(const Collider& pad, float tile, Vec3 move, const std::vector<Walked>& walks,
                               const std::vector<Solid>& taken, const std::vector<Footprint>& plan) {
        constexpr float TOUCHING = 0.15f;
        Solid moved = pad.WorldSolid();
        moved.center += move;
        const Bounds bounds = pad.WorldBounds();
        const Vec2 middle = FromAbove(bounds.Center() + move);
        const auto overlaps = [&](const Footprint& other) {
            const Vec2 depth = Vec2(tile / 2) + other.Reach() - glm::abs(middle - other.center);
            return std::min(depth.x, depth.y) > TOUCHING;
        };
        if (std::ranges::any_of(plan, overlaps)) return false;
        for (const float x : {-1.f, 0.f, 1.f})
            for (const float z : {-1.f, 0.f, 1.f}) {
                const Vec3 point = WithY(bounds.Center() + move + Vec3(x, 0, z) * bounds.Size() / 2.f, 0);
                const std::optional<Vec3> floor = NavMesh::SamplePosition(point, OPEN_FLOOR);
                if (!floor || Distance(WithY(*floor, 0), point) > OPEN_FLOOR) return false;
            }
        return std::ranges::none_of(
                   walks, [&](const Walked& walk) { return moved.Touches(Walk(walk.a, walk.b, walk.aside)); }) &&
               std::ranges::none_of(taken, [&](const Solid& other) { return moved.Touches(other); });
    }

    // How far off the floor a point may be sampled, and the steps in which room for a pad is looked for.
    static constexpr float OPEN_FLOOR = 0.05f, ROOM_STEP = 0.25f;
    // Across the tile of an upgrade pad and of a plot's, as the check of the floor plan has them.
    static constexpr float UPGRADE_TILE = 1.6f, PLOT_TILE = 2.1f;
};

// Foggy Corner's first machine's upgrade pad lies beside it in the kitchen, in sight of the chef who works there and
// a nearly straight walk from where he stands to be served: it lay behind the machine and a stub of the kitchen's back
// wall, where only its price showed over them, and he walked round through the offices to stand on it.
TEST_F(Play, FoggyCornersFirstMachinesUpgradePadIsANearlyStraightWalkFromWhereItIsWorked) {
    constexpr int FOGGY_CORNER = 7;
    constexpr float NEAR = 1, ROUND = 1.5f, STEP = 0.3f;
    LaunchAllBuiltOn(FOGGY_CORNER);
    const Ref<GameObject> place = game.FindByPath("Stage08/CoffeeMachine_1");
    ASSERT_TRUE(place);
    const Ref<CoffeeMachine> machine = place->GetComponentInChildren<CoffeeMachine>(true);
    const Ref<UpgradePad> pad = place->GetComponentInChildren<UpgradePad>(true);
    ASSERT_TRUE(machine && pad && pad->createCollider);
    const Vec3 middle = WithY(pad->createCollider->WorldBounds().Center(), 0);
    const std::optional<Vec3> from =
        NavMesh::SamplePosition(WithY(ShapeOf(*machine->machineBoxCollider).center, 0), NEAR);
    ASSERT_TRUE(from) << "no floor where the machine is worked";
    const NavMeshPath path = NavMesh::CalculatePath(*from, middle);
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
    const float straight = Distance(WithY(*from, 0), middle);
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_LE(length, ROUND * straight + STEP)
        << "the pad at " << Text(middle) << " lies " << length
        << " m along the floor from where the machine is worked, " << straight << " m straight";
}

// Copper Kettle's deck pad lies clear of its counter's line and of the sight of it over the guests who wait there: it
// lay a hand's breadth behind the line's last stretch, where the guests' heads covered "Expand" and its price, and the
// floor beside the line had no room for it.
TEST_F(Play, CopperKettlesDeckPadShowsOverTheGuestsInItsCountersLine) {
    constexpr int COPPER_KETTLE = 6;
    LaunchAllBuiltOn(COPPER_KETTLE);
    const Ref<GameObject> deck = game.FindByPath("Stage07/District_3");
    ASSERT_TRUE(deck);
    const Ref<DistrictArea> pad = deck->GetComponentInChildren<DistrictArea>(true);
    const Ref<Counter> counter = game.FindByPath("Stage07/Counter")->GetComponentInChildren<Counter>(true);
    ASSERT_TRUE(pad && pad->createCollider && counter);
    ASSERT_GT(counter->customerPath.size(), 2u);
    for (size_t i = 1; i < counter->customerPath.size(); ++i) {
        const Vec3 from = WithY(counter->customerPath[i - 1]->Position(), 0),
                   to = WithY(counter->customerPath[i]->Position(), 0);
        EXPECT_FALSE(InTheLine(from, to, *pad->createCollider))
            << "the guests between " << Text(from) << " and " << Text(to) << " hide the pad at "
            << Text(pad->createCollider->WorldBounds().Center());
    }
}

TEST_P(WalkedWays, NoPadTakesTheChefOnHisWaysBetweenTheTablesTheBinsTheMachinesAndTheTill) {
    const int stageId = GetParam();
    LaunchAllBuiltOn(stageId);
    const auto files = LoadStageFiles();
    const auto found = std::ranges::find_if(files, [&](const auto& one) { return one->stageId == stageId; });
    ASSERT_NE(found, files.end());
    const StageFile& file = **found;
    const auto nameOf = [&](const Component& part) { return PlaceOf(part.transform, file)->Name(); };

    std::vector<Walked> walks;
    for (const int zone : {0, 1}) {
        const StageObjectLists& objects = Game().Objects();
        for (const Ref<Table>& table : objects.zoneTables[zone]) {
            const Collider& at = *table->GetComponent<Collider>();
            std::optional<std::vector<Vec3>> way;
            std::string bin;
            for (const Ref<TrashBox>& one : objects.zoneTrashBox[zone]) {
                const auto there = WayFrom(at, *one->GetComponent<Collider>());
                if (there && (!way || LengthOf(*there) < LengthOf(*way))) {
                    way = there;
                    bin = nameOf(*one);
                }
            }
            ASSERT_TRUE(way || objects.zoneTrashBox[zone].empty())
                << file.fileName << ": no bin can be walked to from " << nameOf(*table);
            Add(walks, nameOf(*table), bin, way);
            for (const Ref<Counter>& counter : objects.zoneCounters[zone])
                Add(walks, nameOf(*counter), nameOf(*table), WayFrom(at, *counter->GetComponent<Collider>()));
        }
        for (const Ref<TrashBox>& bin : objects.zoneTrashBox[zone])
            for (const Ref<CoffeeMachine>& machine : objects.zoneCoffeeMachines[zone])
                Add(walks, nameOf(*bin), nameOf(*machine),
                    WayBetween(*bin->GetComponent<Collider>(), *machine->machineBoxCollider));
    }
    EXPECT_GT(walks.size(), 3u);
    // The guests' lines up to the tills, where guests who jostle half a metre off the line stand on a pad and hide its
    // price: Copper Kettle's deck lay beside its counter's line, a few centimetres clear of a guest who keeps to it.
    std::vector<Walked> lines;
    for (const Ref<Counter>& counter : FindObjectsOfType<Counter>(true))
        for (size_t i = 1; i < counter->customerPath.size(); ++i)
            Add(lines, nameOf(*counter), "its guests' line",
                std::vector<Vec3>{WithY(counter->customerPath[i - 1]->Position(), 0),
                                  WithY(counter->customerPath[i]->Position(), 0)},
                WALKS_WITHIN);

    // Where he works, at the marks and between them, which no pad may take either.
    std::vector<Solid> worked;
    std::map<Zone, std::vector<Vec3>> marks;
    for (const Ref<MarkOnTheFloor>& mark : FindObjectsOfType<MarkOnTheFloor>(true))
        if (const Ref<Transform> place = PlaceOf(mark->transform, file); mark->isStationSpot && place)
            marks[file.FindFacility(place->Name())->zone].push_back(WithY(mark->transform->Position(), 0));
    for (const auto& [zone, zoneMarks] : marks)
        for (size_t i = 0; i < zoneMarks.size(); ++i) {
            worked.push_back(Walk(zoneMarks[i], zoneMarks[i], STOPS_WITHIN));
            for (size_t j = i + 1; j < zoneMarks.size(); ++j)
                if (Distance(zoneMarks[i], zoneMarks[j]) <= NEAR)
                    worked.push_back(Walk(zoneMarks[i], zoneMarks[j], WALKS_WITHIN));
        }
    const size_t atTheMarks = worked.size();
    // The guests' lines up to the counters: guests who stand on a pad hide it, and the chef who crosses the line there
    // is taken by it.
    for (const Ref<Counter>& counter : FindObjectsOfType<Counter>(true))
        for (size_t i = 1; i < counter->customerPath.size(); ++i)
            worked.push_back(Walk(WithY(counter->customerPath[i - 1]->Position(), 0),
                                  WithY(counter->customerPath[i]->Position(), 0), WALKS_WITHIN));
    const std::vector<Ref<PayArea>> allPads = FindObjectsOfType<PayArea>(true);
    // The mats of the offices and of the fitting room, and the floor within the chef's body of them, where no pad is
    // looked for either: one there takes the chef who comes to the mat.
    const std::vector<Ref<Collider>> mats = MatsOn(game);
    std::vector<Solid> byTheMats;
    for (const Ref<Collider>& mat : mats) {
        Solid near = ShapeOf(*mat);
        near.radius += 2 * PLAYER_BODY_RADIUS;
        byTheMats.push_back(near);
    }

    // Where a pad takes the chef on one of the walks while it is on sale, looks for room for it off them among the
    // points round it that `near` allows, on the floor open by then, and names the nearest.
    const auto expectOff = [&](const Collider& pad, float tile, const std::string& what,
                               const std::vector<Walked>& onSale, const std::set<std::string>& open,
                               const std::vector<Footprint>& plan, const std::function<bool(Vec3, bool)>& near) {
        // Guests who wait in a line cover whatever part of the drawn pad they stand on, and hide its price where they
        // stand between it and the camera; a district's pad behind a line may move further to be seen.
        const auto inLine = std::ranges::find_if(
            onSale, [&](const Walked& walk) { return walk.aside > 0 && InTheLine(walk.a, walk.b, pad); });
        const auto on = inLine != onSale.end() ? inLine : std::ranges::find_if(onSale, [&](const Walked& walk) {
            const Solid walked = Walk(walk.a, walk.b, walk.aside);
            if (walk.atAPile) return TakesHeading(pad, walked, Vec3(0));
            return walk.aside == 0 &&
                   (TakesHeading(pad, walked, walk.b - walk.a) || TakesHeading(pad, walked, walk.a - walk.b));
        });
        if (on == onSale.end()) return;
        std::vector<Solid> taken = worked;
        taken.insert(taken.end(), byTheMats.begin(), byTheMats.end());
        for (const Ref<PayArea>& other : allPads)
            if (other->createCollider && other->createCollider.Get() != &pad)
                taken.push_back(other->createCollider->WorldSolid());
        const Vec3 at = WithY(pad.WorldBounds().Center(), 0);
        // Past this a pad reads as another station's, or lies away from its plot.
        constexpr float FARTHEST = 8.4f;
        std::optional<Vec3> room;
        for (float x = -FARTHEST; x <= FARTHEST; x += ROOM_STEP)
            for (float z = -FARTHEST; z <= FARTHEST; z += ROOM_STEP)
                if ((!room || glm::length(Vec2(x, z)) < Distance(*room, at)) &&
                    near(at + Vec3(x, 0, z), inLine != onSale.end()) &&
                    OnOpenFloor(file, open, FromAbove(at) + Vec2(x, z)) &&
                    FitsOffTheWays(pad, tile, {x, 0, z}, onSale, taken, plan))
                    room = at + Vec3(x, 0, z);
        const std::string how = inLine != onSale.end()
                                    ? " lies where the guests of " + on->from + " stand in line"
                                    : " takes the chef on his way from " + on->from + " to " + on->to;
        EXPECT_FALSE(room) << file.fileName << ": " << what << " at " << Text(at) << how << " between " << Text(on->a)
                           << " and " << Text(on->b) << ", where there is room for it at " << Text(room.value_or(at));
    };

    // An upgrade pad stays beside what it upgrades, along the floor as well. The usual place of one lies 2.4 m out
    // from a station or a table; it may lie up to 4.2 m out. Some tables stand where the ways, the marks and other
    // pads take all the floor round them; their pads stay beside them all the same.
    constexpr float BESIDE = 4.2f;
    std::vector<Walked> padWays = walks;
    padWays.insert(padWays.end(), lines.begin(), lines.end());
    // From a machine with the food to the counters of its zone, and from an office's mat back to work at them: a player
    // who walks there in a few steps stops anywhere along the way, and a pad there took his money. Copper Kettle's
    // first machine's upgrade lay on the way from its offices to the till.
    for (const int zone : {0, 1})
        for (const Ref<Counter>& counter : Game().Objects().zoneCounters[zone]) {
            const Collider& till = *counter->GetComponent<Collider>();
            for (const Ref<CoffeeMachine>& machine : Game().Objects().zoneCoffeeMachines[zone])
                Add(padWays, nameOf(*machine), nameOf(*counter), WayBetween(*machine->machineBoxCollider, till));
            for (const Ref<Collider>& mat : mats)
                if (const StageFile::Facility* office = file.FindFacility(nameOf(*mat));
                    office && ToInt(office->zone) == zone)
                    Add(padWays, nameOf(*mat), nameOf(*counter), WayBetween(*mat, till));
        }
    // From a till to its pile, where a player who has sold goes for the takings, and the pile itself, where he stops
    // with his body anywhere over it: Copper Kettle's drive-through's upgrade lay there, took all that he held as he
    // stepped over to the pile, and then the takings as they reached his wallet.
    const Vec3 pileHalf = Vec3(MoneyArea::COLUMNS * MONEY_SIZE.x, 0, MoneyArea::ROWS * MONEY_SIZE.z) / 2.f;
    for (const Ref<SalesCounter>& seller : FindObjectsOfType<SalesCounter>(true)) {
        const Ref<MoneyArea> pile = seller->moneyArea;
        if (!pile) continue;
        Add(padWays, nameOf(*seller), "its pile", WayBetween(*seller->GetComponent<Collider>(), *pile->boxCollider));
        std::vector<Vec3> corners;
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            corners.push_back(
                WithY(pile->transform->TransformPoint(pileHalf * pile->drawnScale * Vec3(corner.x, 0, corner.y)), 0));
        const size_t round = padWays.size();
        Add(padWays, "the pile of " + nameOf(*seller), "round it",
            std::vector{corners[0], corners[1], corners[2], corners[3], corners[0], corners[2]});
        Add(padWays, "the pile of " + nameOf(*seller), "across it", std::vector{corners[1], corners[3]});
        for (size_t i = round; i < padWays.size(); ++i) padWays[i].atAPile = true;
    }
    const std::vector<Footprint> plan = FloorPlanOf(file);
    for (const Ref<UpgradePad>& pad : FindObjectsOfType<UpgradePad>(true)) {
        const Ref<Transform> place = PlaceOf(pad->transform, file);
        ASSERT_TRUE(place && pad->createCollider)
            << file.fileName << ": the pad " << pad->gameObject->Path() << " belongs to nothing";
        const Ref<NavMeshObstacle> blocker = place->gameObject->GetComponentInChildren<NavMeshObstacle>(true);
        ASSERT_TRUE(blocker) << file.fileName << ": " << place->Name() << " stands on no footprint";
        const auto beside = [&](Vec3 point, bool) {
            return FromFootprint(*blocker, point) <= BESIDE &&
                   ReachedStraightFrom(blocker->transform->Position(), point);
        };
        const std::string name = place->Name();
        const Ref<CoffeeMachine> machine = place->gameObject->GetComponentInChildren<CoffeeMachine>(true);
        if (!machine) {
            expectOff(*pad->createCollider, UPGRADE_TILE, "the upgrade pad of " + name, padWays,
                      OpenForItsUpgrade(file, name), plan, beside);
            continue;
        }
        // A machine's own ways: from the bin, to the till, and in from the offices of its zone to it and to the till,
        // where a player back at work after an upgrade heads for the food and stops short of the machine. Its upgrade
        // pad lies off them wherever the floor beside it has room, though other walks may cross it there: Golden
        // Crown's first machine's pad lay between its end and the way in along the kitchen's back wall, and took his
        // money.
        std::vector<Walked> own, all = padWays;
        const Zone zone = file.FindFacility(name)->zone;
        const auto isOffice = [&](const std::string& facility) {
            const StageFile::Facility* office = file.FindFacility(facility);
            return office && (office->kind == FacilityKind::HR || office->kind == FacilityKind::PlayerUpgrade) &&
                   office->zone == zone;
        };
        std::ranges::copy_if(padWays, std::back_inserter(own), [&](const Walked& walk) {
            return walk.from == name || walk.to == name || isOffice(walk.from);
        });
        for (const Ref<Collider>& mat : mats)
            if (isOffice(nameOf(*mat))) {
                const std::optional<std::vector<Vec3>> way = WayBetween(*mat, *machine->machineBoxCollider);
                Add(own, nameOf(*mat), name, way);
                Add(all, nameOf(*mat), name, way);
            }
        expectOff(*pad->createCollider, UPGRADE_TILE, "the upgrade pad of " + name, all, OpenForItsUpgrade(file, name),
                  plan, beside);
        expectOff(*pad->createCollider, UPGRADE_TILE, "the upgrade pad of " + name, own, OpenForItsUpgrade(file, name),
                  plan, beside);
    }

    // A district's pad lies on open floor by the district, a few strides from where the stage puts it. It is on sale
    // from the step that shows it until it is bought, and takes the chef only on the walks whose ends may stand by
    // then.
    // One that guests hide may go further, where the base floor beside the line is taken.
    constexpr float BY_THE_DISTRICT = 3, BEHIND_A_LINE = 6;
    for (const Ref<DistrictArea>& pad : FindObjectsOfType<DistrictArea>(true)) {
        // A special plot's pad is named for the district whose price row it takes.
        const auto plot = std::ranges::find_if(file.plots, [&](const StageFile::Plot& one) {
            return one.IsBought() && (one.name == pad->Name() || one.name == pad->transform->Parent()->Name());
        });
        ASSERT_TRUE(pad->createCollider && plot != file.plots.end())
            << file.fileName << ": the pad " << pad->gameObject->Path() << " opens no plot";
        const Vec2 at = FromAbove(pad->createCollider->WorldBounds().Center());
        std::vector<Walked> onSale;
        for (const Walked& walk : padWays)
            if (!BuiltBefore(file, walk.from).contains(plot->name) && !BuiltBefore(file, walk.to).contains(plot->name))
                onSale.push_back(walk);
        expectOff(*pad->createCollider, PLOT_TILE, "the pad of " + plot->name, onSale, BuiltBefore(file, plot->name),
                  FloorPlanOf(file, plot->name), [&](Vec3 point, bool inLine) {
                      return glm::distance(FromAbove(point), at) <= (inLine ? BEHIND_A_LINE : BY_THE_DISTRICT);
                  });
    }

    // Nor does an office's mat or the fitting room's, which opens its screen over the floor under the chef who stops
    // there: Copper Kettle's staff office lay on the way from its tap room's tables to the kitchen's bin.
    for (const Ref<Collider>& mat : mats) {
        const auto on =
            std::ranges::find_if(walks, [&](const Walked& walk) { return mat->Touches(Walk(walk.a, walk.b, 0)); });
        const Ref<Transform> place = PlaceOf(mat->transform, file);
        EXPECT_TRUE(on == walks.end()) << file.fileName << ": the mat of "
                                       << (place ? place->Name() : mat->gameObject->Path()) << " at "
                                       << Text(ShapeOf(*mat).center) << " takes the chef on his way from " << on->from
                                       << " to " << on->to << " between " << Text(on->a) << " and " << Text(on->b);
    }

    // Nor does the spot beside an upgrade pad where its next grade is taken for an ad or for jewels, wherever the pad
    // puts it: Copper Kettle's lay on its counter's drop mark, and a chef who only worked there sat through an ad.
    int spots = 0;
    for (const Ref<UpgradePad>& pad : FindObjectsOfType<UpgradePad>(true)) {
        const std::optional<Vec3> place = pad->AdSpotPlace();
        if (!place) continue;
        ++spots;
        pad->adSpot->PlaceAt(*place);
        const Collider& spot = *pad->adSpot->trigger;
        const Ref<Transform> owner = PlaceOf(pad->transform, file);
        const std::string what = file.fileName + ": the ad spot of " +
                                 (owner ? owner->Name() : pad->gameObject->Path()) + " at " + Text(*place);
        const auto walked = std::ranges::find_if(padWays, [&](const Walked& walk) {
            const Solid body = Walk(walk.a, walk.b, 0);
            return walk.aside == 0 &&
                   (TakesHeading(spot, body, walk.b - walk.a) || TakesHeading(spot, body, walk.a - walk.b));
        });
        EXPECT_TRUE(walked == padWays.end())
            << what << " takes the chef on his way from " << walked->from << " to " << walked->to << " between "
            << Text(walked->a) << " and " << Text(walked->b);
        const auto marked = worked.begin() + static_cast<std::ptrdiff_t>(atTheMarks);
        const auto at = std::find_if(worked.begin(), marked, [&](const Solid& one) { return spot.Touches(one); });
        EXPECT_TRUE(at == marked) << what << " takes the chef who works at the marks near " << Text(at->center);
    }
    EXPECT_GT(spots, 0) << file.fileName << ": no upgrade pad has room for its ad spot";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WalkedWays, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

// The mats of the offices and of the fitting room, where the chef who stands opens a screen. Each lies on floor where
// he can stand, so near that his body covers any part of it: the back of a mat meets the room's furniture, which keeps
// his feet off by his body's radius. And no two lie closer than his body is wide, so that the chef who stands beside
// one is never taken by another, whose screen he did not mean to open.
class ScreenMats : public Play, public testing::WithParamInterface<int> {};

// A mat's white rim as it is drawn on the floor: how far from its middle the discs laid over its carpet reach.
float DrawnRim(const Collider& mat) {
    // The carpet's own slabs lie lower.
    constexpr float OVER_THE_CARPET = 0.018f;
    const Vec3 middle = WithY(mat.transform->Position(), 0);
    float rim = 0;
    for (const auto& carpet : mat.GetComponentsInChildren<MeshRenderer>())
        if (carpet->Name() == "Carpet" && carpet->mesh)
            for (const MeshVertex& vertex : carpet->mesh->Vertices())
                if (vertex.position.y > OVER_THE_CARPET)
                    rim = std::max(rim, Distance(WithY(carpet->transform->TransformPoint(vertex.position), 0), middle));
    EXPECT_GT(rim, 0) << mat.gameObject->Path() << " draws no rim";
    return rim;
}

TEST_P(ScreenMats, EachLiesOnOpenFloorApartFromTheOthers) {
    constexpr int AROUND = 24;
    LaunchAllBuiltOn(GetParam());
    const std::vector<Ref<Collider>> mats = MatsOn(game);
    ASSERT_GE(mats.size(), 2u);
    for (size_t i = 0; i < mats.size(); ++i) {
        const std::string what = fmt::format("stage {}: the mat of {}", GetParam(), mats[i]->gameObject->Path());
        const Solid mat = ShapeOf(*mats[i]);
        const Vec3 middle = WithY(mat.center, 0);
        const float rim = DrawnRim(*mats[i]);
        int off = 0;
        std::optional<Vec3> first;
        for (int step = 0; step < AROUND; ++step) {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / AROUND;
            const Vec3 point = middle + Vec3(std::cos(angle), 0, std::sin(angle)) * rim;
            const std::optional<Vec3> floor = NavMesh::SamplePosition(point, PLAYER_BODY_RADIUS);
            if (floor && Distance(WithY(*floor, 0), point) <= PLAYER_BODY_RADIUS) continue;
            ++off;
            if (!first) first = point;
        }
        EXPECT_EQ(off, 0) << what << " lies out of his reach, at " << Text(*first) << " among others";
        Solid near = mat;
        near.radius += 2 * PLAYER_BODY_RADIUS;
        for (size_t j = i + 1; j < mats.size(); ++j)
            EXPECT_FALSE(near.Touches(ShapeOf(*mats[j])))
                << what << " lies less than the chef's body from that of " << mats[j]->gameObject->Path();
        // Nor does a district's pad, on sale from the moment that its star level is reached: Café Lavande's last one
        // took the chef where the staff office's mat did, and its price lay under the office's panel.
        for (const Ref<DistrictArea>& pad : FindObjectsOfType<DistrictArea>(true))
            if (pad->createCollider)
                EXPECT_FALSE(near.Touches(pad->createCollider->WorldSolid()))
                    << what << " lies less than the chef's body from the pad " << pad->gameObject->Path();
    }
}

// A mat opens its screen wherever the ring at the chef's feet touches its white rim, and where he stops a little short
// of it on the camera's side with his legs and coat drawn over it, as a station's mark does; not with the ring clear of
// it elsewhere, nor where the floor shows between him and the mat. The mats took him only from a square within the
// rim, so that with the ring over the rim nothing opened.
TEST_P(ScreenMats, EachTakesTheChefWhereverItIsDrawn) {
    LaunchAllBuiltOn(GetParam());
    const Vec3 towards = glm::normalize(WithY(TowardsTheCamera(Game().StageId()), 0));
    const std::vector<Ref<Collider>> mats = MatsOn(game);
    ASSERT_GE(mats.size(), 2u);
    for (const Ref<Collider>& mat : mats) {
        const std::string what = fmt::format("stage {}: the mat of {}", GetParam(), mat->gameObject->Path());
        const Vec3 middle = WithY(mat->transform->Position(), 0);
        const float drawn = DrawnRim(*mat);
        std::vector<Vec3> touching{middle}, clear, seenOn, seenOff;
        for (int turn = 0; turn < 8; ++turn) {
            const float angle = glm::radians(45.f * static_cast<float>(turn));
            const Vec3 out(std::cos(angle), 0, std::sin(angle)), rim = middle + out * drawn;
            touching.push_back(RingOver(rim, out, RING_OVER));
            if (glm::dot(out, towards) > 0.5f) {
                seenOn.push_back(RingOver(rim, towards, -SEEN_ON_IT));
                seenOff.push_back(RingOver(rim, towards, -SEEN_OFF_IT));
            } else if (glm::dot(out, towards) <= 0) {
                clear.push_back(RingOver(rim, out, -RING_OVER));
            }
        }
        for (const auto& [points, taken, how] : {std::tuple{touching, true, "the ring over its rim"},
                                                 {seenOn, true, "drawn behind his legs and coat"},
                                                 {clear, false, "the ring clear of it"},
                                                 {seenOff, false, "the floor seen between them"}})
            for (const Vec3& feet : points)
                EXPECT_EQ(mat->Touches(PlayerAt(feet)), taken)
                    << what << " (" << how << ")" << (taken ? " does not take" : " takes") << " a chef at "
                    << Text(feet);
    }
}

// Wherever the chef can stand on a room's carpet, its mat takes him: told to stand in the office, a player stood on the
// pale carpet beside the mat, in front of the desk, and nothing opened. The carpet lies under the furniture, and what
// of it the feet can reach is the mat's.
TEST_P(ScreenMats, NoFloorOfARoomsCarpetLiesBeyondItsMat) {
    constexpr float STEP = 0.1f;
    LaunchAllBuiltOn(GetParam());
    const std::vector<Ref<Collider>> mats = MatsOn(game);
    ASSERT_GE(mats.size(), 2u);
    for (const Ref<Collider>& mat : mats) {
        // The carpet's slabs, in the room's own space, without the mat's discs over them.
        const Ref<Transform> room = mat->transform;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const auto& carpet : mat->GetComponentsInChildren<MeshRenderer>())
            if (carpet->Name() == "Carpet" && carpet->mesh)
                for (const MeshVertex& vertex : carpet->mesh->Vertices())
                    if (vertex.position.y < 0.018f) {
                        const Vec3 local =
                            room->InverseTransformPoint(carpet->transform->TransformPoint(vertex.position));
                        low = glm::min(low, Vec2(local.x, local.z));
                        high = glm::max(high, Vec2(local.x, local.z));
                    }
        ASSERT_LT(low.x, high.x) << mat->gameObject->Path() << " lies on no carpet";
        int off = 0;
        std::optional<Vec3> first;
        for (float x = low.x + STEP / 2; x < high.x; x += STEP)
            for (float z = low.y + STEP / 2; z < high.y; z += STEP) {
                const Vec3 feet = WithY(room->TransformPoint({x, 0, z}), 0);
                const std::optional<Vec3> floor = NavMesh::SamplePosition(feet, 0.01f);
                if (!floor || Distance(WithY(*floor, 0), feet) > 0.01f || mat->Touches(PlayerAt(feet))) continue;
                ++off;
                if (!first) first = feet;
            }
        EXPECT_EQ(off, 0) << "stage " << GetParam() << ": the mat of " << mat->gameObject->Path()
                          << " does not take a chef who stands on its carpet at " << Text(first.value_or(Vec3(0)))
                          << " among others";
    }
}

// A chef who comes up to the player's office and stops with the ring at his feet over its mat's rim, from a side that
// faces away from the camera, has its panel before him at once: it took him only a step further in.
TEST_P(ScreenMats, ThePanelOpensAsTheRingMeetsTheMatsRim) {
    constexpr float AT_ONCE = 0.2f, APPROACH = 2.5f;
    LaunchAllBuiltOn(GetParam());
    const Ref<PlayerUpgradeArea> office = game.Find<PlayerUpgradeArea>();
    ASSERT_TRUE(office);
    const Vec3 middle = WithY(office->transform->Position(), 0);
    const float rim = DrawnRim(*office->GetComponent<Collider>());
    const Vec3 towards = glm::normalize(WithY(TowardsTheCamera(GetParam()), 0));
    // Of the ways out from the mat that face away from the camera, the first from whose end he can walk straight in.
    std::optional<Vec3> out;
    for (int turn = 0; turn < 8 && !out; ++turn) {
        const float angle = glm::radians(45.f * static_cast<float>(turn));
        const Vec3 way(std::cos(angle), 0, std::sin(angle));
        if (glm::dot(way, towards) > -0.5f) continue;
        const Vec3 start = middle + way * (rim + APPROACH);
        const std::optional<Vec3> floor = NavMesh::SamplePosition(start, 0.05f);
        if (!floor) continue;
        const NavMeshPath path = NavMesh::CalculatePath(*floor, middle + way * rim);
        if (path.status == NavMeshPathStatus::Complete && path.corners.size() == 2) out = way;
    }
    ASSERT_TRUE(out) << "no open floor beyond the mat away from the camera";
    CurPlayer().transform->SetPosition(middle + *out * (rim + APPROACH));
    ASSERT_TRUE(game.Eventually([] { return !Hud().IsUpgradePanelOpen(); }, 2));
    CurPlayer().transform->SetPosition(RingOver(middle + *out * rim, *out, RING_OVER));
    EXPECT_TRUE(game.Eventually([] { return Hud().IsUpgradePanelOpen(); }, AT_ONCE))
        << "the chef stands with the ring over the rim at " << Text(CurPlayer().transform->Position());
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ScreenMats, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

// How far from the middle of a pad's tile, along `way` on the floor, its drawn rim lies, round corners and all.
float DrawnRimOut(const SpriteRenderer& tile, Vec3 way) {
    constexpr float STEP = 0.01f, FARTHEST = 5;
    const Vec2 half = tile.size / 2.f;
    const Vec3 middle = WithY(tile.transform->Position(), 0);
    const auto isOn = [&](Vec3 point) {
        const Vec3 local = tile.transform->InverseTransformPoint(WithY(point, tile.transform->Position().y));
        const float corner = DrawnCorner(tile);
        const Vec2 beyond = glm::max(glm::abs(Vec2(local)) - (half - corner), Vec2(0));
        return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && glm::length(beyond) <= corner;
    };
    float out = 0;
    while (out < FARTHEST && isOn(middle + way * out)) out += STEP;
    return out;
}

// Walking up to a pad from the camera's side, a chef who stops with its near rim behind his body is seen to stand on it
// and pays: on the first stage with the ring a third of a metre short of its lowest tip, and on the fourth restaurant,
// as players stopped at its Expand pad of 100 with 117 shown, nearly a metre short, his body and hat over the pad,
// which paid nothing while its picture faded over him. One who stops there passing by along the camera's side, heading
// past it, or as far off beside it, where the floor shows between them, pays nothing; nor does one who walks up to a
// money pile that lies there, who has come for the pile and keeps all of its money.
TEST_F(Play, AChefWhoStopsWithAPadsRimBehindHisBodyPaysOnlyWhereHeHeadsOntoIt) {
    constexpr int FOURTH_RESTAURANT = 3, EXPAND_ON_SALE = 6;
    constexpr float RUN_UP = 2.5f, STOPS_WITHIN = 0.2f;
    const auto firstTable = [] { return Ref<PayArea>(Game().Objects().zoneTableAreas[0].at(0)); };
    const auto expand = [] {
        for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
            if (pad->gameObject->Path().ends_with("District_1/District_1")) return pad;
        return Ref<PayArea>();
    };
    struct Case {
        const char* what;
        PreparedSave save;
        std::function<Ref<PayArea>()> pad;
        int money;
        // How far the ring is meant to stop short of the tile.
        float ringShort;
        // Where he stops from the pad, and where he comes from to there, along the floor: towards the camera or across.
        bool stopsTowardsTheCamera, comesFromTheCamera, pays;
        // The units of a pile that lies where he stops, which he has come for.
        int pile = 0;
    };
    const PreparedSave firstStage = saves::FirstTableOnOffer(),
                       fourth = saves::StepsDone(EXPAND_ON_SALE).OnStage(FOURTH_RESTAURANT).WithoutGuide();
    for (const Case& each : {
             Case{"walking up from the camera's side", firstStage, firstTable, 100, 0.3f, true, true, true},
             Case{"passing by on the camera's side", firstStage, firstTable, 100, 0.3f, true, false, false},
             Case{"beside it", firstStage, firstTable, 100, 0.3f, false, false, false},
             // Copper Kettle's drive-through's upgrade lay beyond its pile and spent the takings as they flew to him.
             Case{"walking up to a pile on the camera's side", firstStage, firstTable, 100, 0.3f, true, true, false,
                  25},
             Case{"walking up to the Expand pad", fourth, expand, 117, 0.8f, true, true, true},
             Case{"passing by the Expand pad", fourth, expand, 117, 0.8f, true, false, false},
         }) {
        SCOPED_TRACE(each.what);
        game.Launch(each.save.WithMoney(each.money));
        DISManager::Stop();
        AwaitCalm();
        const Ref<PayArea> pad = each.pad();
        ASSERT_TRUE(pad);
        const Ref<SpriteRenderer> tile = TileOf(pad);
        ASSERT_TRUE(tile);
        const Camera& camera = *GameCamera().camera;
        const Vec3 towards = -glm::normalize(WithY(camera.transform->Forward(), 0)),
                   across = glm::normalize(WithY(camera.transform->Right(), 0));
        const Vec3 way = each.stopsTowardsTheCamera ? towards : across;
        const Vec3 middle = WithY(tile->transform->Position(), 0);
        const float rim = DrawnRimOut(*tile, way);
        const Vec3 stop = middle + way * (rim + FEET_RING_RADIUS + each.ringShort);
        game.WalkTo(stop + (each.comesFromTheCamera ? towards : across) * RUN_UP);
        game.RunFor(0.5f);
        ASSERT_EQ(game.Money(), each.money);
        int held = each.money;
        if (each.pile > 0) {
            const auto piles = Game().curStage->gameObject->GetComponentsInChildren<MoneyArea>(true);
            const auto loose = std::ranges::find_if(piles, [](const Ref<MoneyArea>& one) {
                return one->transform->Parent() == Game().curStage->transform;
            });
            ASSERT_NE(loose, piles.end());
            (*loose)->transform->SetPosition(stop + towards * FEET_RING_RADIUS);
            (*loose)->SetMoneyCount(each.pile);
            held += (*loose)->Worth();
        }
        game.WalkTo(stop);
        game.RunFor(2);
        const float short_ = Length(WithY(CurPlayer().transform->Position(), 0) - middle) - rim - FEET_RING_RADIUS;
        ASSERT_NEAR(short_, each.ringShort, STOPS_WITHIN) << "the ring stopped elsewhere";
        EXPECT_EQ(game.Money() < held, each.pays) << "with the ring " << short_ << " m short of it";
        if (!each.pays) EXPECT_EQ(game.Money(), held);
    }
}

// A chef who stops short of a pad with its rim behind his body, heading onto it, pays; but once he steers on, heading
// past it or round it to somewhere else, he is on his way, and it takes no more, though he still faces it as he turns.
// A player who paused on his way round a counter, a metre short of a pad, lost his last money to it as he walked on.
// One who steers on onto it, by a key, pays the rest once he stops there; and one who only rests a thumb on the screen
// as he stands does not steer, and pays on.
TEST_F(Play, AChefWhoWalksOnFromShortOfAPadPaysOnlyWhereHeStopsAgain) {
    constexpr float RING_SHORT = 0.6f, RUN_UP = 2.5f, WALK_ON = 3, AT_THE_MIDDLE = 0.4f;
    constexpr int MONEY = 100, WALK_FRAMES = 40, FRAMES_ONTO = 200;
    // Along the camera's side, aslant past the pad, back the way he came; or, with no turn, onto its middle, or a thumb
    // laid on the screen and held still.
    struct Way {
        std::optional<float> turn;
        bool thumbRests = false;
    };
    for (const Way way : {Way{0.f}, Way{45.f}, Way{90.f}, Way{180.f}, Way{}, Way{{}, true}}) {
        const std::optional<float>& turn = way.turn;
        SCOPED_TRACE(turn             ? Format("walking on {0} degrees from across the camera's side", *turn)
                     : way.thumbRests ? "a thumb resting on the screen"
                                      : "walking onto it");
        game.Launch(saves::FirstTableOnOffer().WithMoney(MONEY));
        DISManager::Stop();
        AwaitCalm();
        const Ref<PayArea> pad = Game().Objects().zoneTableAreas[0].at(0);
        const Ref<SpriteRenderer> tile = TileOf(pad);
        ASSERT_TRUE(tile);
        const Camera& camera = *GameCamera().camera;
        const Vec3 towards = -glm::normalize(WithY(camera.transform->Forward(), 0)),
                   across = glm::normalize(WithY(camera.transform->Right(), 0));
        const Vec3 middle = WithY(tile->transform->Position(), 0);
        const Vec3 stop = middle + towards * (DrawnRimOut(*tile, towards) + FEET_RING_RADIUS + RING_SHORT);
        game.WalkTo(stop + towards * RUN_UP);
        game.RunFor(0.5f);
        ASSERT_EQ(game.Money(), MONEY);
        game.SteerUntil(stop - towards,
                        [&] { return glm::dot(WithY(CurPlayer().transform->Position(), 0) - stop, -towards) >= 0; });
        ASSERT_TRUE(game.Eventually([&] { return game.Money() < MONEY; }, 0.2f)) << "he stopped, and it took nothing";
        const int atWalkOn = game.Money();
        if (turn) {
            int frames = 0;
            game.SteerUntil(stop + Euler(0, *turn, 0) * across * WALK_ON, [&] { return ++frames > WALK_FRAMES; });
            game.RunFor(1);
            EXPECT_EQ(game.Money(), atWalkOn) << "it went on taking his money as he walked on";
            continue;
        }
        if (way.thumbRests) {
            game.FingerDown(Vec2(Screen::Size()) * Vec2(0.5f, 0.35f));
            EXPECT_TRUE(game.Eventually([&] { return pad->IsPaidOff(); }, 2)) << "it paid no more under a still thumb";
            game.FingerUp();
            continue;
        }
        InputFeed::KeyDown(Key::W);
        for (int frames = 0; Distance(WithY(CurPlayer().transform->Position(), 0), middle) > AT_THE_MIDDLE; ++frames) {
            ASSERT_LT(frames, FRAMES_ONTO) << "he did not get onto it";
            game.Step();
        }
        InputFeed::KeyUp(Key::W);
        EXPECT_TRUE(game.Eventually([&] { return pad->IsPaidOff(); }, 2)) << "he stands on it, and it paid no more";
    }
}

// A player walks in steps: a drag, a look, and on. Wherever such a walk from the offices' mats or the machine's mark
// back to the till stops, it stops on no pad and on no upgrade's ad spot: Copper Kettle's first machine's upgrade lay
// on the way from its offices to the till, and took a player's last 65 as he stopped there on his way; moved aside, its
// ad spot still lay in front of the staff office, and called an ad.
TEST_F(Play, AChefWhoWalksInStepsFromTheOfficesOrTheMachineToTheTillPaysNothingOnTheWay) {
    constexpr int COPPER_KETTLE = 6, MACHINE_UPGRADE_ON_SALE = 8, MONEY = 65;
    // A drag's length, the look after it, long enough for an ad spot to call its ad, and how near the till he ends.
    constexpr float STEP = 0.7f, LOOK = 2.5f, AT_THE_TILL = 1.2f, OFF_IT = 1.5f;
    const auto startsOf = [] {
        std::vector<std::pair<std::string, Vec3>> starts;
        for (const auto& room : FindObjectsOfType<HRUpgradeArea>())
            starts.push_back({"the staff office", WithY(room->transform->Position(), 0)});
        for (const auto& room : FindObjectsOfType<PlayerUpgradeArea>())
            starts.push_back({"the player's office", WithY(room->transform->Position(), 0)});
        for (const auto& mark : Game().Objects().zoneCoffeeMachines[0].at(0)->GetComponentsInChildren<MarkOnTheFloor>())
            if (mark->isStationSpot) starts.push_back({"the machine", WithY(mark->transform->Position(), 0)});
        return starts;
    };
    // With the machine's upgrade offered for an ad, where it finds room for the ad's spot.
    const auto launch = [&] {
        game.Launch(saves::StepsDone(MACHINE_UPGRADE_ON_SALE).OnStage(COPPER_KETTLE).WithoutGuide().WithMoney(MONEY));
        DISManager::Stop();
        AwaitCalm();
        game.FindByPath("Stage07/CoffeeMachine_1")->GetComponentInChildren<UpgradePad>()->ChangeADArea();
    };
    launch();
    const size_t count = startsOf().size();
    ASSERT_EQ(count, 3u) << "the offices or the machine are not there";
    ASSERT_TRUE(game.FindByPath("Stage07/CoffeeMachine_1")->GetComponentInChildren<UpgradePad>())
        << "no upgrade on sale";
    for (size_t each = 0; each < count; ++each) {
        launch();
        const auto [what, from] = startsOf().at(each);
        SCOPED_TRACE(what);
        const Vec3 till = WithY(ShapeOf(*Game().Objects().zoneCounters[0].at(0)->GetComponent<Collider>()).center, 0);
        // Just off the mat or the mark, towards the till.
        CurPlayer().transform->SetPosition(from + Normalized(till - from) * OFF_IT);
        game.RunFor(LOOK);
        ASSERT_EQ(game.Money(), MONEY);
        for (int steps = 0; Distance(WithY(CurPlayer().transform->Position(), 0), till) > AT_THE_TILL; ++steps) {
            ASSERT_LT(steps, 30) << "he did not get to the till";
            const Vec3 setOff = CurPlayer().transform->Position();
            game.SteerUntil(till, [&] { return Distance(CurPlayer().transform->Position(), setOff) >= STEP; });
            game.RunFor(LOOK);
            ASSERT_EQ(game.Money(), MONEY)
                << "a pad took his money where he stopped at " << Text(CurPlayer().transform->Position());
            ASSERT_FALSE(game.IsAdShowing())
                << "an upgrade's ad came up where he stopped at " << Text(CurPlayer().transform->Position());
        }
    }
}

// A chef who walks at an upgrade pad's tip and lets go of the keys or the stick stops in the frame where he let go.
// With the ring just over the tip he pays, though such a pad waits for a chef who stands on it as it opens under him
// until he steers; a step short of the tip, he stays short of it and pays nothing. Each pad's first tip that open floor
// leads to straight along a key's way, on the first stage and on Copper Kettle, where players stopped on the upgrade
// pads' tips.
TEST_F(Play, AChefWhoLetsGoAtAnUpgradePadsTipStopsThereAndPaysOnlyOverIt) {
    constexpr int COPPER_KETTLE = 6, MONEY = 100'000, STILL_FRAMES = 30;
    // How far he comes from, how far short of the tip he lets go, and over it; a firm push of the stick.
    constexpr float RUN_UP = 2, JUST_SHORT = 0.15f, JUST_OVER = 0.01f, PUSH = 0.8f;
    constexpr float STILL = 0.01f, PAYS_WITHIN = 1.5f;
    const std::pair<Key, Vec3> keys[] = {
        {Key::W, Vec::FORWARD}, {Key::S, -Vec::FORWARD}, {Key::D, Vec::RIGHT}, {Key::A, -Vec::RIGHT}};
    const auto launch = [&](int stageId, int steps) {
        game.Launch(saves::StepsDone(steps).OnStage(stageId).WithoutGuide().WithMoney(MONEY));
        DISManager::Stop();
        AwaitCalm();
    };
    int tips = 0;
    // Saves with upgrade pads on offer: the first stage's first table's, and on Copper Kettle its counter's, machine's,
    // first table's, drive-through's and packing table's in turn.
    for (const auto& [stageId, steps] : {std::pair{0, 15}, std::pair{COPPER_KETTLE, 6}, std::pair{COPPER_KETTLE, 8},
                                         std::pair{COPPER_KETTLE, 11}, std::pair{COPPER_KETTLE, 16}}) {
        launch(stageId, steps);
        std::vector<std::string> pads;
        for (const Ref<UpgradePad>& pad : game.FindAll<UpgradePad>()) pads.push_back(pad->gameObject->Path());
        for (size_t each = 0; each < pads.size(); ++each) {
            // By the keys and by a finger on the stick, tip by tip in turns.
            const bool byKeys = tips % 2 == 0;
            launch(stageId, steps);
            const Ref<UpgradePad> pad = game.FindByPath(pads[each])->GetComponent<UpgradePad>();
            const Ref<SpriteRenderer> tile = TileOf(pad);
            if (!pad->createCollider->IsEnabled() || !tile->gameObject->ActiveInHierarchy()) continue;
            const Vec3 middle = WithY(tile->transform->Position(), 0);
            for (const auto& [key, stick] : keys) {
                const Vec3 way = Normalized(Euler(0, GameCamera().GetRotation().y, 0) * stick);
                const float reach = WhereThePadLetsGo(*pad->createCollider, middle, -way, way);
                const Vec3 start = middle - way * (reach + RUN_UP);
                if (!IsOpenFloor(start, middle - way * reach)) continue;
                SCOPED_TRACE(Format("{0} by {1}", pads[each], byKeys ? "the keys" : "a finger"));
                // How far short of where the pad takes him his feet are along the way.
                const auto shortOfIt = [&] {
                    return glm::dot(middle - WithY(CurPlayer().transform->Position(), 0), way) - reach;
                };
                for (const bool over : {false, true}) {
                    CurPlayer().transform->SetPosition(start);
                    CurPlayer().transform->SetRotation(LookRotation(way));
                    game.Step(2);
                    const int money = game.Money();
                    byKeys ? InputFeed::KeyDown(key) : game.FingerDown(Vec2(Screen::Size()) * Vec2(0.5f, 0.75f));
                    for (int frames = 0; shortOfIt() > (over ? -JUST_OVER : JUST_SHORT); ++frames) {
                        ASSERT_LT(frames, 300) << "he did not get there";
                        const Vec3 ahead = Euler(0, -GameCamera().GetRotation().y, 0) * way;
                        if (!byKeys)
                            game.FingerMove(game.StickPush(Vec2(ahead.x, ahead.z) * Stick().background->Size() * PUSH));
                        game.Step();
                    }
                    const Vec3 letGo = CurPlayer().transform->Position();
                    byKeys ? InputFeed::KeyUp(key) : game.FingerUp();
                    for (int frame = 0; frame < STILL_FRAMES; ++frame) {
                        game.Step();
                        ASSERT_LT(Distance(CurPlayer().transform->Position(), letGo), STILL)
                            << "he slid on " << frame + 1 << " frames after he let go";
                    }
                    EXPECT_EQ(game.Eventually([&] { return game.Money() < money; }, PAYS_WITHIN), over)
                        << "with his feet " << shortOfIt() << " m short of where the pad takes him";
                }
                ++tips;
                break;
            }
        }
    }
    EXPECT_GE(tips, 6) << "few upgrade pads have a tip that open floor leads to";
}

// A pad that shows under a player while the camera is away, as a new one does, takes them once it is back.
TEST_F(Play, APadThatShowsUnderAStandingPlayerTakesThemOnceTheCameraIsBack) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(100));
    const Ref<TableArea> pad = Game().Objects().zoneTableAreas[0].at(0);
    pad->gameObject->SetActive(false);
    game.WalkTo(pad->thisTransform->Position());
    GameCamera().Focus(Game().Objects().zoneDoorCreateAreas[0].at(0)->transform, {.focusTime = 1});
    ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }));
    pad->gameObject->SetActive(true);
    ASSERT_TRUE(game.Eventually([] { return !GameCamera().IsAway(); }));

    EXPECT_TRUE(game.Eventually([&] { return game.Money() < 100; }, 1));
}

// Whether what a mat opens shows: an office's panel or screen, or the fitting room's.
bool AMatsScreenIsOpen() {
    return Hud().IsUpgradePanelOpen() || Hud().Popups().IsActiveType(EPopupView::STAFF) ||
           Hud().Popups().IsActiveType(EPopupView::STAFF_ROOM) || Hud().Popups().IsActiveType(EPopupView::SKIN) ||
           Hud().Popups().IsActiveType(EPopupView::SKINROOM);
}

// A mat that the chef comes onto while the camera is away on a visit opens its screen once the camera is back, as long
// as he still stands there: the offices' waited for him to step off and on again, and the fitting room's as well.
TEST_F(Play, AMatTakenWhileTheCameraIsAwayOpensOnceItIsBack) {
    game.Launch(saves::AllBuilt().WithoutGuide());
    DISManager::Stop();
    AwaitCalm();
    const auto open = AMatsScreenIsOpen;
    const Ref<Transform> door = Game().Objects().zoneDoorCreateAreas[0].at(0)->transform;
    const Vec3 start = CurPlayer().transform->Position();
    const std::pair<const char*, Ref<Transform>> mats[] = {
        {"the player's office", game.Find<PlayerUpgradeArea>()->transform},
        {"the staff's office", game.Find<HRUpgradeArea>()->transform},
        {"the fitting room", game.Find<SkinRoom>()->transform}};
    for (const auto& [what, mat] : mats) {
        SCOPED_TRACE(what);
        CurPlayer().transform->SetPosition(start);
        ASSERT_TRUE(game.Eventually([&] { return !open(); }, 2));
        GameCamera().Focus(door, {.focusTime = 1});
        ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }));
        CurPlayer().transform->SetPosition(WithY(mat->Position(), 0));
        game.RunFor(0.3f);
        ASSERT_TRUE(GameCamera().IsAway());
        ASSERT_TRUE(game.Eventually([] { return !GameCamera().IsAway(); }));
        EXPECT_TRUE(game.Eventually(open, 1));
    }
}

// What a step onto a mat or a floor offer opens answers that step: one who stopped there a moment on his way, his thumb
// lifted between two drags, and drags on, or holds a key, walks on under it as he meant to, and it goes as he steps
// off, to come again only at his next step there. One who lifted his thumb on the staff office's mat on his way to a
// pad found the staff screen over the world and his next drag taken by it, and a floor offer's "Money bag" ended a
// walk.
TEST_F(Play, WhatAStepOntoAMatOrAnOfferOpensLetsHimWalkOn) {
    constexpr float LOOK_SECONDS = 1.5f, WALK_SECONDS = 1, DRAG = 80;
    game.PlayShippedStaff();
    game.Launch(saves::AllBuilt().WithoutGuide());
    DISManager::Stop();
    AwaitCalm();
    const auto isPopup = [](EPopupView kind) { return [kind] { return Hud().Popups().IsActiveType(kind); }; };
    const Ref<MoneyBoostArea> money = Game().curStage->moneyADBoostAreas.at(0).areas.at(0);
    const struct {
        const char* what;
        Ref<Transform> mat;
        std::function<bool()> isOpen;
        bool byKey = false;
    } steps[] = {
        {"the staff's office", game.Find<HRUpgradeArea>()->transform, isPopup(EPopupView::STAFF)},
        {"the staff's office, left by a key", game.Find<HRUpgradeArea>()->transform, isPopup(EPopupView::STAFF), true},
        {"the player's office", game.Find<PlayerUpgradeArea>()->transform, [] { return Hud().IsUpgradePanelOpen(); }},
        {"the fitting room", game.Find<SkinRoom>()->transform,
         [] {
             return Hud().Popups().IsActiveType(EPopupView::SKIN) || Hud().Popups().IsActiveType(EPopupView::SKINROOM);
         }},
        {"an offer of money on the floor", money->transform, isPopup(EPopupView::MONEY)},
    };
    const Vec3 start = CurPlayer().transform->Position();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        CurPlayer().transform->SetPosition(start);
        ASSERT_TRUE(game.Eventually([] { return !PlayerAttention::IsScreenUp() && GameDriver::CanSteer(); }, 20));
        if (step.mat == money->transform) money->gameObject->SetActive(true);
        // Back the way he came, as the world shows on the screen before the mat opens anything.
        const Vec2 back = Normalized(Camera::Main()->WorldToScreenPoint(start) -
                                     Camera::Main()->WorldToScreenPoint(step.mat->Position()));
        game.StandOn(step.mat->gameObject);
        ASSERT_TRUE(game.Eventually(step.isOpen, 2)) << "stopped on it, he was not shown its screen";
        game.RunFor(LOOK_SECONDS);
        ASSERT_TRUE(step.isOpen());
        const Vec3 on = CurPlayer().transform->Position();
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.7f, 0.2f);
        const Key key =
            std::abs(back.x) > std::abs(back.y) ? (back.x > 0 ? Key::D : Key::A) : (back.y > 0 ? Key::W : Key::S);
        if (step.byKey) {
            InputFeed::KeyDown(key);
        } else {
            game.FingerDown(thumb);
            game.FingerMove(thumb + back * DRAG);
        }
        game.RunFor(WALK_SECONDS);
        EXPECT_GT(Distance(CurPlayer().transform->Position(), on), 0.5f) << "its screen took his walk";
        EXPECT_FALSE(step.isOpen()) << "its screen stayed over the world as he walked off";
        step.byKey ? InputFeed::KeyUp(key) : game.FingerUp();
        EXPECT_FALSE(game.Eventually(step.isOpen, 2)) << "its screen came back as he walked away";
        Hud().Popups().AllClose();
        money->gameObject->SetActive(false);
    }
}

// The lead of the staff screen's first visit takes the player's hands: a drag begun on it walks nobody, and the screen
// stays. Walked away from, the screen left the lead's hand and its button over the world.
TEST_F(Play, TheStaffScreensFirstLeadKeepsTheChefOnTheMat) {
    constexpr int STAFF_OFFICE_BUILT = 8;
    constexpr float DRAG = 80, LOOK_SECONDS = 1.5f, WALK_SECONDS = 1;
    game.PlayShippedStaff();
    game.Launch(saves::StepsDone(STAFF_OFFICE_BUILT).WithoutGuide().WithTutorial(ETutorialType::Draw));
    DISManager::Stop();
    AwaitCalm();
    game.StandOn(game.Find<HRUpgradeArea>()->gameObject);
    ASSERT_TRUE(game.Eventually([] { return TutorialManager::IsPlayingType(ETutorialType::Draw); }, 5));
    game.RunFor(LOOK_SECONDS);
    const Vec3 on = CurPlayer().transform->Position();
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.7f, 0.2f);
    game.Drag(thumb, thumb + Vec2(DRAG, 0), WALK_SECONDS);
    EXPECT_LT(Distance(CurPlayer().transform->Position(), on), 0.1f) << "a drag walked him away from the lead";
    EXPECT_TRUE(Hud().Popups().IsActiveType(EPopupView::STAFF)) << "a drag closed the screen under the lead";
}

// A chef who walks past a mat on his way elsewhere, the ring at his feet sweeping over its rim, opens nothing: the
// staff office's opened a jewel pack under a player who only passed it on his way from the door to a pad. Once he stops
// there, with the ring over the rim, it opens.
TEST_P(ScreenMats, APassingChefOpensNothingUntilHeStopsOnTheRim) {
    // How far the ring sweeps over the rim, and how far he walks to either side of where it is deepest.
    constexpr float SWEEP = 0.1f, RUN = 2.5f;
    LaunchAllBuiltOn(GetParam());
    const std::pair<Key, Key> keys[] = {{Key::W, Key::D}, {Key::W, Key::A}, {Key::S, Key::D}, {Key::S, Key::A}};
    const auto wayOf = [](std::pair<Key, Key> pair) {
        const auto stickOf = [](Key key) {
            return key == Key::W   ? Vec::FORWARD
                   : key == Key::S ? -Vec::FORWARD
                   : key == Key::D ? Vec::RIGHT
                                   : -Vec::RIGHT;
        };
        return Normalized(Euler(0, GameCamera().GetRotation().y, 0) * (stickOf(pair.first) + stickOf(pair.second)));
    };
    const std::vector<Ref<Collider>> mats = MatsOn(game);
    int passed = 0;
    for (const Ref<Collider>& mat : mats) {
        const Vec3 middle = WithY(mat->transform->Position(), 0);
        const float drawn = DrawnRim(*mat);
        bool tried = false;
        for (const auto& pair : keys) {
            const Vec3 way = wayOf(pair), aside = glm::cross(way, Vec::UP);
            for (const float side : {-1.f, 1.f}) {
                if (tried) break;
                const Vec3 nearest = RingOver(middle + aside * side * drawn, aside * side, SWEEP);
                const Vec3 start = nearest - way * RUN, end = nearest + way * RUN;
                // He sets off from open floor, not from another mat, which he would have stopped on.
                if (!IsOpenFloor(start, end) || std::ranges::any_of(mats, [&](const Ref<Collider>& other) {
                        return other->Touches(PlayerAt(start));
                    }))
                    continue;
                SCOPED_TRACE(fmt::format("stage {}: the mat of {}, passed from {} to {}", GetParam(),
                                         mat->gameObject->Path(), Text(start), Text(end)));
                game.RunUntil([] { return GameDriver::CanSteer() && !PlayerAttention::IsScreenUp(); });
                CurPlayer().transform->SetPosition(start);
                CurPlayer().transform->SetRotation(LookRotation(way));
                game.Step();
                InputFeed::KeyDown(pair.first);
                InputFeed::KeyDown(pair.second);
                bool opened = false, reached = false;
                for (float held = 0; held < 2 * RUN / CurPlayer().MoveSpeed() && !opened; held += game.frameSeconds) {
                    game.Step();
                    opened = AMatsScreenIsOpen();
                    reached |= glm::dot(CurPlayer().transform->Position() - nearest, way) > 0;
                }
                InputFeed::KeyUp(pair.first);
                InputFeed::KeyUp(pair.second);
                ASSERT_TRUE(reached || opened) << "the chef did not get past the mat";
                EXPECT_FALSE(opened) << "the mat opened its screen under a chef who only passed by at "
                                     << Text(CurPlayer().transform->Position());
                game.RunUntil([] { return !AMatsScreenIsOpen(); }, 5);
                if (opened) Hud().Popups().AllClose();

                CurPlayer().transform->SetPosition(start);
                game.Step(2);
                CurPlayer().transform->SetPosition(nearest);
                EXPECT_TRUE(game.Eventually(AMatsScreenIsOpen, 0.5f))
                    << "the mat opens nothing under the chef who stops with the ring over its rim";
                Hud().Popups().AllClose();
                CurPlayer().transform->SetPosition(start);
                game.Step(2);
                ++passed;
                tried = true;
            }
        }
    }
    EXPECT_GT(passed, 0) << "no mat has open floor past it";
}

// A chef who walks off a mat, his thumb on the stick, over the mat of the office beside it opens nothing there until he
// stops: on Copper Kettle the player's office opened as the chef who walked off the staff office's mat reached its rim.
// Once he lets go on it, it opens.
TEST_P(ScreenMats, AChefWhoWalksFromOneMatOntoTheNextOpensItOnlyOnceHeStops) {
    constexpr float THUMB_REACH = 0.2f, AT_ITS_MIDDLE = 0.2f;
    LaunchAllBuiltOn(GetParam());
    const std::vector<Ref<Collider>> mats = MatsOn(game);
    // The nearest two whose middles the chef can walk straight between.
    std::optional<std::pair<Ref<Collider>, Ref<Collider>>> pair;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Collider>& from : mats)
        for (const Ref<Collider>& to : mats) {
            const Vec3 a = WithY(from->transform->Position(), 0), b = WithY(to->transform->Position(), 0);
            const NavMeshPath path = NavMesh::CalculatePath(a, b);
            if (from != to && Distance(a, b) < nearest && path.status == NavMeshPathStatus::Complete &&
                path.corners.size() == 2) {
                nearest = Distance(a, b);
                pair = {from, to};
            }
        }
    if (!pair) GTEST_SKIP() << "no two mats lie in a straight walk of each other";
    const auto& [from, to] = *pair;
    SCOPED_TRACE(fmt::format("stage {}: from {} to {}", GetParam(), from->gameObject->Path(), to->gameObject->Path()));
    const Vec3 middle = WithY(to->transform->Position(), 0);

    // The first mat's screen: a panel beside the world stays while he stands there, and goes as he walks off.
    CurPlayer().transform->SetPosition(WithY(from->transform->Position(), 0));
    ASSERT_TRUE(game.Eventually(AMatsScreenIsOpen, 1)) << "the first mat opened nothing";
    Hud().Popups().AllClose();
    ASSERT_TRUE(game.Eventually(GameDriver::CanSteer, 2));
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
    game.FingerDown(thumb);
    bool left = false, opened = false;
    for (int frames = 0; Distance(WithY(CurPlayer().transform->Position(), 0), middle) > AT_ITS_MIDDLE && !opened;
         ++frames) {
        ASSERT_LT(frames, 300) << "he did not get there";
        const Vec3 ahead = Euler(0, -GameCamera().GetRotation().y, 0) *
                           Normalized(middle - WithY(CurPlayer().transform->Position(), 0));
        game.FingerMove(game.StickPush(Vec2(ahead.x, ahead.z) * Stick().background->Size() * THUMB_REACH));
        left = left || !AMatsScreenIsOpen();
        opened = left && AMatsScreenIsOpen();
    }
    ASSERT_TRUE(left) << "the first mat's screen stayed as he walked off";
    EXPECT_FALSE(opened) << "the mat opened its screen under the chef's thumb at "
                         << Text(CurPlayer().transform->Position());
    game.FingerUp();
    EXPECT_TRUE(game.Eventually(AMatsScreenIsOpen, 0.5f)) << "the mat opens nothing under the chef who stops on it";
}

// A finger that is still down has not let go, though the stick no longer takes it: a courier's scene, an ad break's
// countdown or the staff draw's show drops the stick's input under a thumb that stays on the screen, and the chef
// stops where he is. On a mat, its screen waits for the finger to lift.
TEST_F(Play, AMatOpensNothingUnderAFingerThatIsStillDown) {
    constexpr int COPPER_KETTLE = 6;
    constexpr float THUMB_REACH = 0.2f, AT_ITS_MIDDLE = 0.3f, FROM_IT = 3;
    LaunchAllBuiltOn(COPPER_KETTLE);
    const Vec3 middle = WithY(game.Find<HRUpgradeArea>()->transform->Position(), 0);
    std::optional<Vec3> start;
    for (int way = 0; way < 8 && !start; ++way) {
        const Vec3 from = middle + Euler(0, way * 45.f, 0) * Vec::FORWARD * FROM_IT;
        const NavMeshPath path = NavMesh::CalculatePath(from, middle);
        if (path.status == NavMeshPathStatus::Complete && path.corners.size() == 2) start = from;
    }
    ASSERT_TRUE(start) << "no open floor leads straight onto the mat";
    CurPlayer().transform->SetPosition(*start);
    ASSERT_TRUE(game.Eventually([] { return !AMatsScreenIsOpen() && GameDriver::CanSteer(); }, 2));
    game.FingerDown(Vec2(Screen::Size()) * Vec2(0.5f, 0.75f));
    for (int frames = 0; Distance(WithY(CurPlayer().transform->Position(), 0), middle) > AT_ITS_MIDDLE; ++frames) {
        ASSERT_LT(frames, 300) << "he did not get there";
        const Vec3 ahead = Euler(0, -GameCamera().GetRotation().y, 0) *
                           Normalized(middle - WithY(CurPlayer().transform->Position(), 0));
        game.FingerMove(game.StickPush(Vec2(ahead.x, ahead.z) * Stick().background->Size() * THUMB_REACH));
    }
    ASSERT_FALSE(AMatsScreenIsOpen()) << "the mat opened under the steering thumb";
    Stick().Clear();
    EXPECT_FALSE(game.Eventually(AMatsScreenIsOpen, 1)) << "the mat opened under a finger that is still down";
    game.FingerUp();
    EXPECT_TRUE(game.Eventually(AMatsScreenIsOpen, 0.5f)) << "the mat opens nothing once the finger lifts";
}

// What a player sees of a pad on sale that the chef stops short of on the camera's side, with its middle and price
// under his body: its outline, drawn over him, shows as it would without him; the ring at his feet still shows where
// he stands. Its price and picture give way to his hat and head, as the chef's own tests check. On the first stage
// and Café Lavande, whose camera looks the other way.
TEST_F(Play, APadThatTheChefStopsShortOfShowsItsPicturesOverHim) {
    constexpr int CAFE_LAVANDE = 4;
    // Beyond where the pad lets him go, how far a pixel's colour may stray, and how little where nothing shows through.
    constexpr float SHORT_OF_IT = 0.05f;
    constexpr int STRAY = 60, OPAQUE = 12;
    for (const int stageId : {0, CAFE_LAVANDE}) {
        game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(stageId));
        DISManager::Stop();
        AwaitCalm();
        CurPlayer().thisAgent->SetEnabled(false);
        const Camera& camera = *GameCamera().camera;
        const Vec3 towards = -glm::normalize(WithY(camera.transform->Forward(), 0));
        int seen = 0;
        for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>()) {
            const Ref<SpriteRenderer> tile = TileOf(pad);
            if (!pad->createCollider || !pad->createCollider->IsEnabled() || !tile ||
                !tile->gameObject->ActiveInHierarchy())
                continue;
            const Vec3 middle = WithY(tile->transform->Position(), 0);
            const Vec3 feet = middle + towards * (WhereThePadLetsGo(*pad->createCollider, middle, towards,
                                                                    CurPlayer().transform->Forward()) +
                                                  SHORT_OF_IT);
            if (!NavMesh::SamplePosition(feet, 0.05f)) continue;
            SCOPED_TRACE(Format("stage {0}, {1}", stageId, pad->gameObject->Path()));
            CurPlayer().transform->SetPosition(feet);
            game.RunFor(1.5f);
            game.RunUntil(GameDriver::CanSteer);
            const Rect figure = ClearOfThePlayer::PlayerOnScreen(camera);
            // Its outline.
            std::vector<Ref<Component>> pictures;
            for (const auto& picture : pad->thisTransform->GetComponentsInChildren<Drawable>())
                if (picture->Name() == "Outline") pictures.push_back(picture);
            const auto captureWithout = [](const std::vector<Ref<Component>>& parts) {
                for (const Ref<Component>& part : parts) part->SetEnabled(false);
                Bitmap picture = Screen::Capture();
                for (const Ref<Component>& part : parts) part->SetEnabled(true);
                return picture;
            };
            // His body and hat; the ring at his feet is drawn over the pad in every picture.
            std::vector<Ref<Component>> chef;
            for (const auto& part : CurPlayer().GetComponentsInChildren<MeshRenderer>()) chef.push_back(part);
            std::vector<Ref<Component>> chefAndPictures = chef;
            chefAndPictures.insert(chefAndPictures.end(), pictures.begin(), pictures.end());
            const Bitmap all = captureWithout({}), floor = captureWithout(chef), bare = captureWithout(chefAndPictures),
                         plain = captureWithout(pictures);
            const auto at = [](const Bitmap& picture, Vec3 pixel) {
                return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            };
            const auto differ = [](Color32 a, Color32 b) {
                return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            };
            const auto apart = [&](const Bitmap& one, const Bitmap& other, Vec3 pixel) {
                return differ(at(one, pixel), at(other, pixel));
            };
            // Where they are drawn in their own colour, hiding what lies under them, and he in another: there they look
            // as they would without him. Their soft rims, where what lies under them shows through, and his white hat
            // and coat under their white tell nothing of which is drawn over the other.
            std::vector<Color32> colours;
            for (const Ref<Component>& picture : pictures)
                colours.emplace_back(picture->GetComponent<SpriteRenderer>()->color);
            const auto isTheirOwn = [&](Vec3 pixel) {
                return std::ranges::any_of(colours,
                                           [&](Color32 own) { return differ(at(floor, pixel), own) < OPAQUE; });
            };
            constexpr int STEP = 2;
            constexpr float MOST_OF_THEM = 0.95f;
            int points = 0, alike = 0;
            for (float x = figure.x; x < figure.Max().x; x += STEP)
                for (float y = figure.y; y < figure.Max().y; y += STEP) {
                    const Vec3 pixel(x, y, 0);
                    if (apart(floor, bare, pixel) < STRAY || !isTheirOwn(pixel) || apart(plain, bare, pixel) < STRAY ||
                        apart(plain, floor, pixel) < STRAY)
                        continue;
                    ++points;
                    alike += apart(all, floor, pixel) < STRAY;
                }
            EXPECT_GE(alike, MOST_OF_THEM * static_cast<float>(points))
                << "the chef hides its pictures at " << points - alike << " of " << points << " points";
            seen += points;
        }
        EXPECT_GT(seen, 0) << "stage " << stageId << ": no pad's picture lies under the chef who stops short of it";
    }
}

}  // namespace
