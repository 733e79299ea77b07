// A steering key walks the chef the way that it points on the screen, W straight up it and A straight left, in the view
// that first frames a stage and in the one that it slides to as he rests, at either yaw of the camera. The camera
// follows him, so a player reads his way against the floor: what counts is his walk through the world as the camera
// shows it.
#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/stage/stage.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"

namespace {

// Of the way on the screen from the way the key points, in degrees.
constexpr float STRAIGHT_DEGREES = 4;
// The first stage's camera stands at a yaw of 45, the fifth's at 135.
constexpr int STAGES[] = {0, 4};

struct Stroke {
    Key key;
    Vec2 way;
    const char* name;
};
// There and back, so that he stays where the floor is open.
constexpr Stroke STROKES[] = {
    {Key::W, {0, 1}, "W"}, {Key::S, {0, -1}, "S"}, {Key::A, {-1, 0}, "A"}, {Key::D, {1, 0}, "D"}};

float DegreesBetween(Vec2 a, Vec2 b) {
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
}

class KeysOnScreen : public Play, public testing::WithParamInterface<int> {
protected:
    struct Walked {
        float degrees = 0, metres = 0;
    };

    Walked Hold(const Stroke& stroke, float seconds) {
        const Vec3 from = CurPlayer().transform->Position();
        game.HoldKey(stroke.key, seconds);
        const Vec3 to = CurPlayer().transform->Position();
        const Camera& camera = *Camera::Main();
        const Vec2 seen = Vec2(camera.WorldToScreenPoint(to)) - Vec2(camera.WorldToScreenPoint(from));
        return {DegreesBetween(seen, stroke.way), Distance(WithY(to, 0), WithY(from, 0))};
    }
};

// The spot near the stage's first one that lies farthest from the edge of the floor that he may walk, and how far.
std::pair<Vec3, float> OpenestSpotNear(Vec3 middle) {
    constexpr float REACH = 14, STEP = 0.5f;
    std::pair<Vec3, float> best{middle, 0};
    for (float x = -REACH; x <= REACH; x += STEP)
        for (float z = -REACH; z <= REACH; z += STEP) {
            const std::optional<Vec3> spot = NavMesh::SamplePosition(middle + Vec3(x, 0, z), 0.1f);
            const std::optional<Vec3> edge = spot ? NavMesh::FindClosestEdge(*spot) : std::nullopt;
            if (edge && Distance(*edge, *spot) > best.second) best = {*spot, Distance(*edge, *spot)};
        }
    return best;
}

// Held for a short step and for a walk, on open floor, where nothing that he might meet steers him aside.
TEST_P(KeysOnScreen, EachKeyWalksTheChefStraightTheWayThatItPointsOnTheScreen) {
    LaunchAllBuiltOn(GetParam());
    const auto [spot, clearance] = OpenestSpotNear(Game().curStage->firstPosition);
    const float walk = (clearance - 0.3f) / CurPlayer().MoveSpeed();
    ASSERT_GT(walk, 0.35f) << "no open floor near the stage's first spot";
    CurPlayer().transform->SetPosition(spot);
    game.RunFor(1);
    for (const bool atRest : {false, true}) {
        if (atRest) AwaitTheViewAtRest();
        for (const float seconds : {0.35f, std::min(walk, 0.8f)})
            for (const Stroke& stroke : STROKES) {
                const std::string what = fmt::format("{} held {:.2f} s at a yaw of {}{}", stroke.name, seconds,
                                                     GameCamera().GetRotationY(), atRest ? ", at rest" : "");
                const Walked walked = Hold(stroke, seconds);
                game.RunFor(1.5f);
                EXPECT_LT(walked.degrees, STRAIGHT_DEGREES) << what << ", " << walked.metres << " m";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, KeysOnScreen, testing::ValuesIn(STAGES));

}  // namespace
