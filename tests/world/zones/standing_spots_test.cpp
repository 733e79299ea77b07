// A player who stands anywhere on what is drawn as a pad or a station's spot is taken by it, on every stage: at its
// middle and in each of its corners.
#include <fmt/format.h>

#include "content/stages/stage_builder.h"
#include "content/stages/stages.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/player/camera/follow_camera.h"
#include "world/zones/door_create_area.h"
#include "world/zones/table_area.h"

namespace {

// The player's body, as the triggers see it, and how far inside the drawn edge the middle of their feet may be.
constexpr float BODY_RADIUS = 0.35f, BODY_HEIGHT = 2, FEET_INSIDE = 0.2f;
// How far beyond a station's mark the middle of the feet may be while the ring drawn round them covers a good part of
// it: the ring is half a metre across.
constexpr float RING_OVER = 0.3f;

Solid PlayerAt(Vec3 feet) {
    return {.center = WithY(feet, BODY_HEIGHT / 2), .extents = {BODY_RADIUS, BODY_HEIGHT / 2, BODY_RADIUS}};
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

    // Each point at which no trigger of `triggers` takes the player.
    static void ExpectTaken(const std::string& what, const std::vector<Vec3>& points,
                            const std::vector<Ref<Collider>>& triggers) {
        for (const Vec3& point : points) {
            const bool taken = std::ranges::any_of(
                triggers, [&](const Ref<Collider>& trigger) { return trigger->WorldSolid().Touches(PlayerAt(point)); });
            EXPECT_TRUE(taken) << what << " does not take a player who stands at " << Text(point);
        }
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
                ExpectTaken(file->fileName + ": the pad " + pad->Name(),
                            StandingPoints(*tile->transform, tile->size / 2.f), {pad->createCollider});
                ++pads;
            }
        }
        Destroy(built.stage->gameObject);
    }
    EXPECT_GT(pads, 100);
}

// A station's marks on the floor show where to stand to cook, pack, store or sell; one of its own triggers takes the
// player there.
TEST_F(StandingSpots, EveryStationServesWhereverItsSpotIsDrawn) {
    int marks = 0;
    for (const auto& file : LoadStageFiles()) {
        const BuiltStage built = BuildStage({}, *file);
        for (const auto& [name, piece] : built.pieces) {
            std::vector<Ref<Collider>> triggers;
            for (const auto& collider : piece.place->gameObject->GetComponentsInChildren<Collider>(true)) {
                if (collider->isTrigger && !collider->GetComponent<PayArea>()) triggers.push_back(collider);
            }
            for (const auto& mark : piece.place->gameObject->GetComponentsInChildren<MeshRenderer>(true)) {
                if (mark->Name() != "Mark") continue;
                const Bounds bounds = mark->WorldBounds();
                const Vec3 middle = bounds.Center(), half = bounds.Size() / 2.f;
                std::vector<Vec3> points{middle};
                for (const float x : {-1.f, 1.f}) {
                    for (const float z : {-1.f, 1.f})
                        points.push_back(middle + Vec3(x * (half.x - FEET_INSIDE), 0, z * (half.z - FEET_INSIDE)));
                }
                // Coming from the open side, the ring at the feet already lies well over the mark.
                const Vec3 out = WithY(middle - piece.place->Position(), 0);
                if (glm::length(out) > 0.01f) points.push_back(middle + glm::normalize(out) * (half.x + RING_OVER));
                ExpectTaken(file->fileName + ": a spot of " + name, points, triggers);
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
