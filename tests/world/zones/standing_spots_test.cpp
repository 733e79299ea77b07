// A player who stands anywhere on what is drawn as a pad or a station's spot is taken by it, on every stage: at its
// middle, in each of its corners and wherever the ring drawn round his feet touches it; and only there.
#include <fmt/format.h>

#include "content/stages/stage_builder.h"
#include "content/stages/stages.h"
#include "content/world/player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/items/money_area.h"
#include "world/upgrades/change_type.h"
#include "world/zones/door_create_area.h"
#include "world/zones/table_area.h"

namespace {

// How tall the player's body is, and how far inside the drawn edge the middle of their feet may be.
constexpr float BODY_HEIGHT = 2, FEET_INSIDE = 0.2f;
// How far the ring at the feet lies over what is drawn, or clear of it, where it is said to touch it or not.
constexpr float RING_OVER = 0.05f;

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

class StandingSpots : public Play {
protected:
    StandingSpots() { game.LaunchWithoutScene(); }

    static bool Taken(Vec3 point, const std::vector<Ref<Collider>>& triggers) {
        return std::ranges::any_of(
            triggers, [&](const Ref<Collider>& trigger) { return trigger->WorldSolid().Touches(PlayerAt(point)); });
    }

    // Each point at which no trigger of `triggers` takes the player, or one of them takes him where it should not.
    static void ExpectTaken(const std::string& what, const std::vector<Vec3>& points,
                            const std::vector<Ref<Collider>>& triggers, bool taken = true) {
        for (const Vec3& point : points)
            EXPECT_EQ(Taken(point, triggers), taken)
                << what << (taken ? " does not take" : " takes") << " a player who stands at " << Text(point);
    }
};

TEST_F(StandingSpots, EveryPadTakesThePlayerWhereverItIsDrawn) {
    int pads = 0;
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        for (const auto& pad : built.stage->gameObject->GetComponentsInChildren<PayArea>(true)) {
            if (!pad->createCollider) continue;
            for (const auto& tile : pad->gameObject->GetComponentsInChildren<SpriteRenderer>(true)) {
                // A pad may carry another's, as a table carries its upgrade pad.
                if (tile->Name() != "Tile" || tile->gameObject->GetComponentInParent<PayArea>(true) != pad) continue;
                const std::string what = file->fileName + ": the pad " + pad->Name();
                ExpectTaken(what, StandingPoints(*tile->transform, tile->size / 2.f), {pad->createCollider});
                // Beyond the middle of each side, with the ring just over it, and just clear of it.
                std::vector<Vec3> touching, clear;
                for (const Vec2& side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
                    const Vec3 edge = tile->transform->TransformPoint(Vec3(side * tile->size / 2.f, 0));
                    const Vec3 out = glm::normalize(WithY(edge - tile->transform->Position(), 0));
                    touching.push_back(RingOver(edge, out, RING_OVER));
                    clear.push_back(RingOver(edge, out, -RING_OVER));
                }
                ExpectTaken(what + " (the ring over its edge)", touching, {pad->createCollider});
                ExpectTaken(what + " (the ring clear of it)", clear, {pad->createCollider}, false);
                ++pads;
            }
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(pads, 100);
}

// A station's marks on the floor show where to stand to cook, pack, store or sell: one of its own triggers takes the
// player there, from wherever the ring at his feet touches a mark; and none does while the ring is clear of its marks
// and of the floor between them, which some of its zones take in as well.
TEST_F(StandingSpots, EveryStationServesWhereverItsSpotIsDrawn) {
    int marks = 0;
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        for (const auto& [name, piece] : built.pieces) {
            std::vector<Ref<Collider>> triggers;
            for (const auto& collider : piece.place->gameObject->GetComponentsInChildren<Collider>(true)) {
                // Pads, piles and the reach of a pad's swap arrow are no spots.
                if (collider->isTrigger && !collider->GetComponent<PayArea>() && !collider->GetComponent<MoneyArea>() &&
                    !collider->GetComponent<ChangeType>())
                    triggers.push_back(collider);
            }
            std::vector<Bounds> drawn;
            for (const auto& mark : piece.place->gameObject->GetComponentsInChildren<MeshRenderer>(true))
                if (mark->Name() == "Mark") drawn.push_back(mark->WorldBounds());
            std::vector<Vec3> middles;
            for (const Bounds& bounds : drawn) middles.push_back(bounds.Center());

            for (const Bounds& bounds : drawn) {
                const Vec3 middle = bounds.Center(), half = bounds.Size() / 2.f;
                std::vector<Vec3> inside{middle}, touching, clear;
                for (const float x : {-1.f, 1.f}) {
                    for (const float z : {-1.f, 1.f})
                        inside.push_back(middle + Vec3(x * (half.x - FEET_INSIDE), 0, z * (half.z - FEET_INSIDE)));
                }
                for (int turn = 0; turn < 8; ++turn) {
                    const float angle = glm::radians(45.f * turn);
                    const Vec3 out(std::cos(angle), 0, std::sin(angle));
                    touching.push_back(RingOver(middle + out * half.x, out, RING_OVER));
                    const Vec3 away = RingOver(middle + out * half.x, out, -RING_OVER);
                    if (FromMarks(away, middles) > half.x + FEET_RING_RADIUS) clear.push_back(away);
                }
                const std::string what = file->fileName + ": a spot of " + name;
                ExpectTaken(what, inside, triggers);
                ExpectTaken(what + " (the ring over its edge)", touching, triggers);
                ExpectTaken(what + " (the ring clear of it)", clear, triggers, false);
                ++marks;
            }
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(marks, 100);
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

}  // namespace
