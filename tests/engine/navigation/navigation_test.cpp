#include <random>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine/engine_test.h"

namespace {

// A floor of 40 by 40 around the origin.
class Navigation : public EngineTest {
protected:
    Navigation() { surface->AddFloor({-20, -20, 40, 40}); }

    Ref<NavMeshAgent> AgentAt(Vec3 point, const Ref<Transform>& parent = {}) {
        const auto agent = Spawn<NavMeshAgent>("Agent", parent);
        agent->transform->SetPosition(point);
        agent->speed = 5;
        return agent;
    }
    Ref<NavMeshObstacle> ObstacleAt(Vec3 point, Vec3 size, const Ref<NavMeshSurface>& on = {}) {
        const auto obstacle = Spawn<NavMeshObstacle>("Obstacle", (on ? on : surface)->transform);
        obstacle->transform->SetPosition(point);
        obstacle->SetSize(size);
        return obstacle;
    }
    // Where the agent comes to rest.
    Vec3 Arrive(const Ref<NavMeshAgent>& agent) {
        for (int frame = 0; frame < 3000 && agent->RemainingDistance() > 0; ++frame) Step();
        EXPECT_EQ(agent->RemainingDistance(), 0);
        return agent->transform->Position();
    }
    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(dice() % 10000) / 10000); }
    Vec3 Anywhere() { return {Between(-20, 20), 0, Between(-20, 20)}; }
    Ref<NavMeshObstacle> AnyObstacle() {
        const auto obstacle = ObstacleAt(Anywhere(), {Between(0.3f, 6), 1, Between(0.3f, 3)});
        if (dice() % 3 == 0) obstacle->transform->SetEulerAngles({0, Between(0, 90), 0});
        if (dice() % 5 == 0) obstacle->shape = NavMeshObstacle::Shape::Cylinder;
        return obstacle;
    }

    Ref<NavMeshSurface> surface = Spawn<NavMeshSurface>("Stage");
    std::mt19937 dice;
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, point) <= tolerance;
}

TEST_F(Navigation, WalksRoundAWallAtItsSpeedAndFacesItsWay) {
    surface->AddBlocker(Vec::ZERO, {0.4f, 1, 8});
    const auto agent = AgentAt({-4, 0, 0});

    agent->SetDestination({4, 3, 0});
    const float distance = agent->RemainingDistance();
    RunFor(1);

    EXPECT_NEAR(distance, 12.1f, 0.3f);
    EXPECT_NEAR(agent->RemainingDistance(), distance - 5, 0.01f);
    EXPECT_THAT(Arrive(agent), IsNear(Vec3(4, 0, 0), 0.001f));
    EXPECT_GT(agent->transform->Forward().x, 0.5f);
}

TEST_F(Navigation, PathsOverOpenFloorAreStraight) {
    for (int i = 0; i < 200; ++i) EXPECT_EQ(NavMesh::CalculatePath(Anywhere(), Anywhere()).corners.size(), 2u);
}

TEST_F(Navigation, ADoorThatOpensOrShutsChangesAWalkUnderWay) {
    surface->AddBlocker({0, 0, 10.5f}, {0.4f, 1, 20});
    surface->AddBlocker({0, 0, -10.5f}, {0.4f, 1, 20});
    const auto door = ObstacleAt(Vec::ZERO, {0.4f, 1, 1});
    const auto agent = AgentAt({-8, 0, 5});
    const Vec3 beyond(6, 0, 5);

    EXPECT_EQ(agent->CalculatePath(beyond).status, NavMeshPathStatus::Partial);
    agent->SetDestination(beyond);
    EXPECT_THAT(agent->Destination(), IsNear(Vec3(-0.5f, 0, 5), 0.11f));
    Step(10);
    door->gameObject->SetActive(false);
    EXPECT_EQ(agent->CalculatePath(beyond).status, NavMeshPathStatus::Complete);
    EXPECT_THAT(Arrive(agent), IsNear(beyond, 0.001f));

    agent->SetDestination({-8, 0, 5});
    Step(10);
    door->gameObject->SetActive(true);
    EXPECT_GT(Arrive(agent).x, 0);
}

TEST_F(Navigation, AnAreaIsOnlyForThoseWhoseMaskHasIt) {
    surface->AddFloor({-1, -10, 2, 30}, NavArea::Area1);
    const auto agent = AgentAt({-3, 0, 0});
    agent->SetDestination({3, 0, 0});
    EXPECT_NEAR(agent->RemainingDistance(), 6, 0.01f);

    agent->areaMask = AreaMask(NavArea::Walkable);
    agent->SetDestination({3, 0, 0});
    EXPECT_GT(agent->RemainingDistance(), 20);
}

TEST_F(Navigation, SomeoneBuiltOverComesOutOnTheirOwnSideOfTheWall) {
    surface->AddBlocker({2, 0, 0}, {0.2f, 1, 40});
    const auto agent = AgentAt({1.5f, 0, 0});
    Step();

    // It pops in, as facilities do.
    const auto machine = ObstacleAt(Vec::ZERO, {3.6f, 1, 8});
    for (float scale = 0; scale <= 1; scale += 0.125f, Step()) machine->transform->SetLocalScale(scale);
    RunFor(1.5f);

    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_THAT(agent->transform->Position(), IsNear(Vec3(-2.1f, 0, 0), 0.11f));
}

TEST_F(Navigation, NobodyIsLeftInASealedCorner) {
    const auto agent = AgentAt({19.5f, 0, 19.5f});
    Step();
    ObstacleAt({17.5f, 0, 19}, {1, 1, 3});
    ObstacleAt({19, 0, 17.5f}, {3, 1, 1});

    agent->SetDestination(Vec::ZERO);

    EXPECT_THAT(Arrive(agent), IsNear(Vec::ZERO, 0.001f));
}

TEST_F(Navigation, SteeringSlidesAlongWallsAndNeverPassesThem) {
    surface->AddBlocker({2, 0, 0}, {0.2f, 1, 40});
    const auto player = AgentAt({0, 0, -15});
    for (int i = 0; i < 300; ++i) player->Move({0.1f, 0, 0.1f});
    EXPECT_THAT(player->transform->Position(), IsNear(Vec3(1.6f, 0, 15), 0.11f));

    player->Move({30, 0, 0});
    EXPECT_LT(player->transform->Position().x, 2);
}

// A plant or a parasol a little off a wall, with the gap behind it closed, makes a corner with the wall: pushed along
// the wall at a slant, the walker heads round it and on, where sliding alone would press them into that corner for
// good. Round things are drawn in small steps, whose notches must not catch them; the floor on the far side of the
// wall, nearer as the crow flies, is no way on.
TEST_F(Navigation, SteeringGoesRoundWhatWouldHoldItInACornerWithOpenFloorBeyond) {
    for (const bool round : {false, true}) {
        for (const float size : {0.4f, 0.6f}) {
            for (const float gap : {0.2f, 0.3f, 0.4f, 0.5f}) {
                Restart();
                const auto stage = Spawn<NavMeshSurface>("Stage");
                stage->AddFloor({-20, -20, 40, 40});
                stage->AddBlocker({0, 0, 5}, {40, 1, 0.2f});
                const auto prop = ObstacleAt({0, 0, 4.9f - gap - size / 2}, {size, 1, size}, stage);
                if (round) prop->shape = NavMeshObstacle::Shape::Cylinder;
                const auto player = AgentAt({-3, 0, 3});
                for (int i = 0; i < 100; ++i) player->Move({0.1f, 0, 0.1f});
                EXPECT_GT(player->transform->Position().x, 1)
                    << (round ? "round, " : "square, ") << size << " across, " << gap << " off the wall";
            }
        }
    }
}

// Steered straight at a post or a pot that stands in open floor, dead on or a little off its middle, a walker that
// turns as the player does slides round it and on: on a disc drawn in cells he was sent round its far side, then back,
// and rocked on the spot before it.
TEST_F(Navigation, SteeredAtAPostOrAPotInOpenFloorAWalkerSlidesRoundIt) {
    for (const float size : {0.4f, 1.f, 1.1f}) {
        for (const float off : {0.f, 0.05f, 0.2f}) {
            Restart();
            const auto stage = Spawn<NavMeshSurface>("Stage");
            stage->AddFloor({-20, -20, 40, 40});
            stage->AddBlocker(Vec::ZERO, {size, 1, size}, 0, true);
            const auto player = AgentAt({off, 0, -2});
            Step();
            Vec3 facing = Vec::FORWARD;
            for (int frame = 0; frame < 60; ++frame) {
                const Vec3 heading = player->SteeringWay(Vec::FORWARD, facing);
                facing = Slerp(LookRotation(facing), LookRotation(heading), 0.33f) * Vec::FORWARD;
                player->Move(facing * 0.1f);
            }
            EXPECT_GT(player->transform->Position().z, 1) << size << " across, " << off << " off its middle";
        }
    }
}

// Pushed at a slant into the kerb at the floor's edge, a walker slides along it and round a lamp post that stands on
// it, as round one by a wall: turned towards the kerb he was held against the post.
TEST_F(Navigation, SteeringAlongAKerbGoesRoundALampPostOnIt) {
    Restart();
    const auto stage = Spawn<NavMeshSurface>("Stage");
    stage->AddFloor({-20, -20, 40, 25});
    stage->AddBlocker({0, 0, 4.6f}, {0.4f, 1, 0.4f}, 0, true);
    const auto player = AgentAt({-3, 0, 3});
    Step();
    const Vec3 push = Normalized(Vec3(1, 0, 1));
    Vec3 facing = push;
    for (int frame = 0; frame < 80; ++frame) {
        const Vec3 heading = player->SteeringWay(push, facing);
        facing = Slerp(LookRotation(facing), LookRotation(heading), 0.33f) * Vec::FORWARD;
        player->Move(facing * 0.1f);
    }
    EXPECT_GT(player->transform->Position().x, 1) << "at " << player->transform->Position().z;
}

// Pushed at a slant up a blind alley, the walker slides to its end and stays there, though the floor beyond the
// alley's side lies within a walk back down it and round: he does not rock to and fro on the way.
TEST_F(Navigation, SteeringUpABlindAlleyEndsAtItsEndWithoutRocking) {
    for (const float x : {0.f, 1.3f}) surface->AddBlocker({x, 0, 1}, {0.2f, 1, 2});
    surface->AddBlocker({0.65f, 0, 2}, {1.5f, 1, 0.2f});
    const auto player = AgentAt({0.65f, 0, -0.5f});
    float least = 100, most = -100;
    for (int i = 0; i < 100; ++i) {
        player->Move({-0.1f, 0, 0.1f});
        if (i < 80) continue;
        least = std::min(least, player->transform->Position().z);
        most = std::max(most, player->transform->Position().z);
    }
    EXPECT_GT(least, 1.4f);
    EXPECT_LT(most - least, 0.01f);
}

// Pushed square into a counter, a walker steers aslant along it: the way that it drifts, else the way that it leans,
// else towards the nearer end. A push a little off square already slides, and is left as it is, as is a free one.
TEST_F(Navigation, SteeringSquareIntoACounterTurnsAslantAlongIt) {
    surface->AddBlocker(Vec::ZERO, {6, 1, 1});
    const auto player = AgentAt({1.5f, 0, -0.8f});
    Step();
    const Vec3 square = Vec::FORWARD, nearlySquare = Normalized(Vec3(-0.05f, 0, 1));
    const Vec3 offSquare = Euler(0, -15, 0) * Vec::FORWARD;
    for (const auto& [way, lean, expected] : {
             std::tuple{square, square, Normalized(Vec3(1, 0, 1))},
             {square, Normalized(Vec3(-0.5f, 0, 1)), Normalized(Vec3(-1, 0, 1))},
             {nearlySquare, Normalized(Vec3(0.5f, 0, 1)), Normalized(nearlySquare + Normalized(Vec3(-1, 0, -0.05f)))},
             {offSquare, square, offSquare},
             {-square, square, -square},
         }) {
        EXPECT_THAT(player->SteeringWay(way * 2.f, lean), IsNear(expected * 2.f, 0.01f)) << way.x << " " << lean.x;
    }
}

// A wall along x with a doorway 2 m wide in its middle. Steered as the player is, turning the way that he is steered,
// a walker pushed at a slant into the wall beside it, away from it, is led back in through it: along the bare wall,
// and round a plant that stands against the wall by the jamb and closes the way along it. Past the free end of a
// counter, where the floor runs on to a wall across the way, there is no doorway: pushed the same way along the
// counter, he slides on along it as pushed.
TEST_F(Navigation, SteeringIntoAWallBesideADoorwayLeadsInThroughItButAlongACounterSlidesOn) {
    enum class Beside { Nothing, Plant, CounterEnd };
    const Vec3 push = Normalized(Vec3(1, 0, 1));
    for (const auto& [beside, start] : {std::pair{Beside::Nothing, Vec3(2, 0, -0.5f)},
                                        {Beside::Plant, Vec3(3.2f, 0, -0.5f)},
                                        {Beside::CounterEnd, Vec3(2, 0, -0.5f)}}) {
        Restart();
        const auto stage = Spawn<NavMeshSurface>("Stage");
        stage->AddFloor({-20, -20, 40, 40});
        stage->AddBlocker({11, 0, 0}, {20, 1, 0.2f});
        if (beside == Beside::CounterEnd) {
            stage->AddBlocker({-1, 0, 0}, {0.2f, 1, 40});
        } else {
            stage->AddBlocker({-11, 0, 0}, {20, 1, 0.2f});
            stage->AddDoorway(Vec::ZERO, 0, 2);
        }
        if (beside == Beside::Plant) stage->AddBlocker({1.9f, 0, -0.5f}, {0.8f, 1, 0.8f}, 0, true);
        const auto player = AgentAt(start);
        Step();
        Vec3 facing = push;
        for (int frame = 0; frame < 90; ++frame) {
            const Vec3 heading = player->SteeringWay(push, facing);
            facing = Slerp(LookRotation(facing), LookRotation(heading), 0.67f) * Vec::FORWARD;
            player->Move(facing * 0.1f);
        }
        const Vec3 end = player->transform->Position();
        if (beside == Beside::CounterEnd)
            EXPECT_GT(end.x, 4) << "along a counter he slides back to " << end.x << ", " << end.z;
        else
            EXPECT_GT(end.z, 0.5f) << "beside a doorway, by a plant " << (beside == Beside::Plant)
                                   << ", he stays out at " << end.x << ", " << end.z;
    }
}

// Squeezed through a narrower one, a walker would be drawn inside what stands on either side.
TEST_F(Navigation, AGapTooNarrowToPassIsClosedAndAWiderOneIsOpen) {
    constexpr float LENGTH = 8;
    for (const auto& [x, gap, isOpen] : {std::tuple{-10.f, 0.8f, false}, {0.f, 0.85f, false}, {10.f, 1.f, true}}) {
        for (const float side : {-1.f, 1.f}) surface->AddBlocker({x, 0, side * (gap + LENGTH) / 2}, {0.4f, 1, LENGTH});
        EXPECT_EQ(NavMesh::SamplePosition({x, 0, 0}, 0.01f).has_value(), isOpen) << gap;
    }
}

TEST_F(Navigation, AnAgentTakesUpItsTransformAndKnowsWhenItIsOffTheMesh) {
    const auto agent = AgentAt(Vec::ZERO);
    agent->SetDestination({10, 0, 0});
    Step(10);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination(Vec::ZERO));
    agent->transform->SetPosition({30, 0, 3});
    agent->SetEnabled(true);
    Step(10);

    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->transform->Position(), Vec3(30, 0, 3));
    EXPECT_EQ(agent->CalculatePath(Vec::ZERO).status, NavMeshPathStatus::Invalid);
    EXPECT_FALSE(NavMesh::SamplePosition({21.5f, 0, 3}, 1));
    EXPECT_THAT(NavMesh::SamplePosition({20.5f, 0, 3}, 1).value(), IsNear(Vec3(20, 0, 3), 0.01f));
    EXPECT_THAT(NavMesh::FindClosestEdge({30, 0, 3}).value(), IsNear(Vec3(20, 0, 3), 0.01f));
    EXPECT_THAT(NavMesh::FindClosestEdge({15, 0, 3}).value(), IsNear(Vec3(20, 0, 3), 0.01f));
    agent->SetDestination(Vec::ZERO);
    EXPECT_THAT(Arrive(agent), IsNear(Vec::ZERO, 0.001f));
}

TEST_F(Navigation, SurfacesCoexistMovedTurnedOrOverlapping) {
    const auto map = Spawn<NavMeshSurface>("Map");
    map->AddFloor({0, -1, 30, 2});
    map->transform->SetLocalPose({5, 0, 0}, Euler(0, -90, 0), Vec::ONE);
    const auto onStage = AgentAt({5, 0, 1}, surface->transform);
    const auto onMap = AgentAt({5, 0, 1}, map->transform);

    onStage->SetDestination({10, 0, 28});
    onMap->SetDestination({10, 0, 28});
    EXPECT_THAT(Arrive(onMap), IsNear(Vec3(6, 0, 28), 0.01f));
    EXPECT_THAT(Arrive(onStage), IsNear(Vec3(10, 0, 20), 0.01f));

    const auto stray = AgentAt({5, 0, 28});
    EXPECT_TRUE(stray->IsOnNavMesh());
    Destroy(map->gameObject);
    Step();
    EXPECT_FALSE(stray->IsOnNavMesh());
}

TEST_F(Navigation, WalkersPassEachOtherAndACrowdAllReachesOneSpot) {
    const auto east = AgentAt({-5, 0, 0}), west = AgentAt({5, 0, 0});
    east->SetDestination({5, 0, 0});
    west->SetDestination({-5, 0, 0});
    RunFor(1);
    EXPECT_GT(Distance(east->transform->Position(), west->transform->Position()), 0.3f);

    std::vector<Ref<NavMeshAgent>> crowd;
    for (int i = 0; i < 30; ++i) crowd.emplace_back(AgentAt(Anywhere()))->SetDestination(Vec::ZERO);
    for (const auto& agent : crowd) EXPECT_THAT(Arrive(agent), IsNear(Vec::ZERO, 0.001f));
}

TEST_F(Navigation, InRandomClutterOpenFloorIsWalkableAndPathsStayOnIt) {
    for (int round = 0; round < 12; ++round) {
        WalkMesh ground;
        ground.AddFloor({{{0, 0}, {20, 20}}});
        std::vector<Footprint> blockers;
        for (int i = 0; i < 80; ++i) {
            const float turn = i % 2 ? Between(0, PI) : 0;
            ground.AddBlocker(blockers.emplace_back(Vec2(Between(-20, 20), Between(-20, 20)),
                                                    Vec2(Between(0.1f, 2), Between(0.1f, 1)),
                                                    Vec2(std::cos(turn), std::sin(turn)), i % 5 == 0));
        }
        std::vector<Vec2> corners;
        for (int i = 0; i < 500; ++i) {
            const Vec2 point(Between(-19.8f, 19.8f), Between(-19.8f, 19.8f));
            const bool open = std::ranges::none_of(blockers, [&](auto& b) { return b.Grown(0.5f).Contains(point); });
            ASSERT_TRUE(!open || ground.Nearest(point, 0.01f, ALL_NAV_AREAS))
                << round << ": " << point.x << " " << point.y;

            const Vec2 goal(Between(-20, 20), Between(-20, 20));
            ground.FindPath(ground.Footing(point, ALL_NAV_AREAS).value(), goal, ALL_NAV_AREAS, corners);
            for (size_t leg = 1; leg < corners.size(); ++leg) {
                for (const Footprint& blocker : blockers) ASSERT_FALSE(blocker.Crosses(corners[leg - 1], corners[leg]));
            }
        }
    }
}

TEST_F(Navigation, SteeringNeverCatchesWhereTheWayIsFree) {
    for (int i = 0; i < 90; ++i) AnyObstacle();
    const auto player = AgentAt(NavMesh::FindClosestEdge(Vec::ZERO).value());
    for (int turn = 0; turn < 500; ++turn) {
        const Vec3 step = Euler(0, Between(0, 360), 0) * Vec::FORWARD * 0.1f;
        for (int i = 0; i < 40; ++i) {
            const Vec3 aim = player->transform->Position() + step;
            const bool free = NavMesh::SamplePosition(aim, 0.0001f).has_value();
            player->Move(step);
            if (free) ASSERT_THAT(player->transform->Position(), IsNear(aim, 0.001f));
        }
        Step();
    }
}

TEST_F(Navigation, EveryoneArrivesWhileFacilitiesComeAndGo) {
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < 50; ++i) obstacles.push_back(AnyObstacle());
    for (int i = 0; i < 50; ++i) agents.push_back(AgentAt(Anywhere()));

    for (int round = 0; round < 8; ++round) {
        for (const auto& agent : agents) agent->SetDestination(Anywhere());
        for (int change = 0; change < 10; ++change, Step(15)) {
            const auto& obstacle = obstacles[dice() % obstacles.size()];
            obstacle->SetEnabled(!obstacle->IsEnabled());
        }
        RunFor(15);
        for (const auto& agent : agents) {
            ASSERT_EQ(agent->RemainingDistance(), 0);
            ASSERT_TRUE(NavMesh::SamplePosition(agent->transform->Position(), 0.01f));
        }
    }
}

}  // namespace
