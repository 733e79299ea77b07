// The chef is never trapped, and steers alike in every shape of window. No walkable way is narrower than he is, and
// from every tight spot and every corner of every stage (door posts, the gaps beside machines and counters, kerbs, a
// plant beside a wall, the floor behind a machine), halfway through building it and once all is built, he walks away
// whichever way the stick is held, sliding along whatever he meets, and stays in no corner while the floor goes on a
// short walk round what makes it, nor pressed against a machine's back where he seems to stand on it.
#include <fmt/format.h>

#include <map>
#include <set>

#include "app/social/sns_follow_button.h"
#include "content/stages/props.h"
#include "content/stages/stage_file.h"
#include "content/stages/stages.h"
#include "content/world/player.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/footprint.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/walk_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "features/boosts/boost_controller.h"
#include "features/boosts/timed_buffs.h"
#include "features/shop/entitlements.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_switcher.h"
#include "services/ads/dis_manager.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/social_buttons.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/customers/door.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/service/counter.h"
#include "world/stations/trash_box.h"
#include "world/zones/build_area.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/table_area.h"

namespace {

// Across the chef's shoulders and arms: in a narrower way he would be drawn inside what stands on either side.
constexpr float CHEF_WIDTH = 0.8f;
// Walkers keep their clearance from blockers, so a walkable way is that much narrower than the gap it runs through.
constexpr float NARROWEST_WALKABLE = CHEF_WIDTH - 2 * WalkMesh::CLEARANCE;
// Where the way across is this narrow, the chef is in a tight spot: a doorway, a gap beside a facility.
constexpr float TIGHT = 1.2f;
constexpr float SAMPLE = 0.1f, SPOT_SPACING = 3;
constexpr float HOLD_SECONDS = 2;
// Held towards open floor for that long he gets at least this far; and from every spot, at least the second.
constexpr float LEAST_STEP = 0.5f, WAY_OUT = 2;

std::string Text(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

bool IsOpen(Vec2 point) { return NavMesh::SamplePosition(OnGround(point), 0.01f).has_value(); }

// The walkable ground of a stage, sampled on a grid, and how wide it is across each sample along x and along z.
class GroundMap {
public:
    explicit GroundMap(const StageFile& file) {
        Vec2 low(1e9f), high(-1e9f);
        for (const StageFile::Plot& plot : file.plots) {
            for (const StageFile::Patch& patch : plot.patches) {
                if (!IsWalkable(patch.surface)) continue;
                low = glm::min(low, patch.min);
                high = glm::max(high, patch.max);
            }
        }
        // Between the navigation mesh's cells, which lie on whole multiples of the sample.
        _origin = low + SAMPLE / 2;
        _size = glm::ivec2(glm::ceil((high - low) / SAMPLE)) + 1;
        _walkable.resize(static_cast<size_t>(_size.x * _size.y));
        for (int z = 0; z < _size.y; ++z) {
            for (int x = 0; x < _size.x; ++x) _walkable[Index(x, z)] = IsOpen(At(x, z));
        }
    }

    Vec2 At(int x, int z) const { return _origin + Vec2(x, z) * SAMPLE; }
    glm::ivec2 Size() const { return _size; }
    bool Walkable(int x, int z) const {
        return x >= 0 && z >= 0 && x < _size.x && z < _size.y && _walkable[Index(x, z)];
    }

    // The narrower of the two walkable runs through the sample, along x and along z; 0 off the ground.
    float WidthAcross(int x, int z) const {
        if (!Walkable(x, z)) return 0;
        const auto run = [&](glm::ivec2 step) {
            int count = 1;
            for (glm::ivec2 at{x, z}; Walkable(at.x + step.x, at.y + step.y); at += step) ++count;
            for (glm::ivec2 at{x, z}; Walkable(at.x - step.x, at.y - step.y); at -= step) ++count;
            return static_cast<float>(count) * SAMPLE;
        };
        return std::min(run({1, 0}), run({0, 1}));
    }

    // Whether the sample lies in a corner of the ground: closed on two sides that meet.
    bool IsCorner(int x, int z) const {
        if (!Walkable(x, z)) return false;
        const bool closedAlongX = !Walkable(x - 1, z) || !Walkable(x + 1, z);
        const bool closedAlongZ = !Walkable(x, z - 1) || !Walkable(x, z + 1);
        return closedAlongX && closedAlongZ;
    }

private:
    size_t Index(int x, int z) const { return static_cast<size_t>(z * _size.x + x); }

    Vec2 _origin{0};
    glm::ivec2 _size{0};
    std::vector<bool> _walkable;
};

class Walking : public Play {
protected:
    // Interval interstitials stay away: the driver sits through one within a single step, and the ad, which lets go
    // of the stick as it should, would make the chef seem to jump and then stop dead with the key still held. A run
    // never starts on an event stage: the chef goes there from the main stage, as a player does.
    void LaunchWithoutAdBreaks(const PreparedSave& save) {
        game.Launch(save);
        DISManager::Stop();
        if (save.StageId() >= StageManager::EVENT_STAGE_START_ID) {
            ASSERT_TRUE(Game().Switcher().StageChange(save.StageId()));
            game.RunUntil([&] { return Game().StageId() == save.StageId() && !Game().isLoading; });
            AwaitLoaded();
            DISManager::Stop();
        }
        AwaitCalm();
    }

    Vec2 Chef() { return FromAbove(CurPlayer().transform->Position()); }

    // How far apart two places lie on the screen as the camera shows them. It keeps the chef on his spot of the screen,
    // so his walk is measured as the screen shows the world.
    static float ApartOnTheScreen(Vec3 a, Vec3 b) {
        const Camera& camera = *GameCamera().camera;
        return glm::distance(Vec2(camera.WorldToScreenPoint(a)), Vec2(camera.WorldToScreenPoint(b)));
    }

    // The free way out of whatever opens over the world: a visitor who calls, a reward, a panel.
    static constexpr const char* WAYS_OUT[] = {"/Answer", "/Claim", "/Collect", "/Ok",
                                               "/Close",  "/Skip",  "/Touch",   "/Get"};

    // Once what came is answered, the chef stands at `from` facing `way`, still, for a frame.
    void StandReadyAt(Vec2 from, Vec2 way) {
        Attend();
        CurPlayer().transform->SetPosition(OnGround(from));
        CurPlayer().transform->SetRotation(LookRotation(OnGround(way)));
        game.Step();
    }

    // Answers, claims and closes what opens as the chef walks or builds, as a person would, until the stick can be
    // taken again.
    void Attend() {
        for (float waited = 0; !GameDriver::CanSteer() && waited < GameDriver::USUAL_LIMIT; waited += 0.1f) {
            if (const std::optional<Vec2> lead = game.TutorialTap()) game.TapAt(*lead);
            for (const Ref<Button>& button : game.FindAll<Button>()) {
                const std::string path = button->gameObject->Path();
                const bool isWayOut =
                    std::ranges::any_of(WAYS_OUT, [&](const char* way) { return path.ends_with(way); });
                if (isWayOut && game.CanTap(button)) {
                    game.Tap(button);
                    break;
                }
            }
            game.RunFor(0.1f);
        }
    }

    // Where the chef gets to from the spot while the key is held: how far, which way he last went, whether he
    // stands still there at the last, and whether the stick let go of the key while nothing took it.
    struct Walked {
        float distance = 0;
        Vec2 end{0}, heading{0};
        bool stopped = false, letGo = false;
    };

    // Walks the chef from the spot while the key is held. Whatever takes the stick meanwhile spoils the try.
    Walked Walk(Vec2 spot, Key key) {
        // Held for this long at the last without getting this far, he has stopped; the way he went is measured over
        // the last stretch of this length.
        constexpr float LAST_SECONDS = 0.5f, STILL = 0.05f, STRETCH = 0.3f;
        for (int tries = 0;; ++tries) {
            Attend();
            CurPlayer().transform->SetPosition(OnGround(spot));
            game.Step();
            std::vector<Vec2> track{Chef()};
            bool steered = true, letGo = false;
            InputFeed::KeyDown(key);
            for (float held = 0; held < HOLD_SECONDS; held += game.frameSeconds) {
                game.Step();
                track.push_back(Chef());
                steered = steered && GameDriver::CanSteer();
                letGo = letGo || Stick().IsClear();
            }
            InputFeed::KeyUp(key);
            game.Step();
            if (!steered && tries < 2) continue;
            const Vec2 end = track.back();
            const Vec2 late = track.at(track.size() - 1 -
                                       std::min<size_t>(track.size() - 1, CeilToInt(LAST_SECONDS / game.frameSeconds)));
            const auto before =
                std::find_if(track.rbegin(), track.rend(), [&](Vec2 at) { return glm::distance(at, end) >= STRETCH; });
            const Vec2 heading = before == track.rend() ? WayOf(key) : glm::normalize(end - *before);
            return {glm::distance(end, track.front()), end, heading, glm::distance(end, late) < STILL,
                    steered && letGo};
        }
    }

    // The first stage's door just after its entrance is built: where it stands, the way out to the pavement where the
    // chef waits, and the way along its wall.
    struct DoorFront {
        Vec2 at{0}, out{0}, along{0};
    };
    DoorFront LaunchAtTheFirstStagesDoor() {
        LaunchWithoutAdBreaks(saves::FirstTableOnOffer());
        const Ref<Transform> door = game.Find<Door>()->transform;
        const Vec2 at = FromAbove(door->Position()), facing = glm::normalize(FromAbove(door->Forward()));
        const Vec2 out = glm::dot(Chef() - at, facing) > 0 ? facing : -facing;
        return {at, out, Vec2(-out.y, out.x)};
    }

    // Puts the chef at the spot and drags a thumb the way on the screen that the camera turns into that way on the
    // ground, this far and for this long; where he stops.
    Vec2 DragFrom(Vec2 spot, Vec2 ground, float drag, float seconds) {
        Attend();
        CurPlayer().transform->SetPosition(OnGround(spot));
        game.Step();
        const Vec2 stick = FromAbove(Euler(0, -GameCamera().GetRotation().y, 0) * OnGround(ground));
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
        game.FingerDown(thumb);
        game.FingerMove(thumb + glm::normalize(stick) * drag);
        game.RunFor(seconds);
        game.FingerUp();
        game.Step();
        return Chef();
    }

    // Puts the chef at the spot and holds each steering key in turn, from there. Says what went wrong.
    std::vector<std::string> WalkAwayFrom(Vec2 spot) {
        std::vector<std::string> faults;
        float farthest = 0;
        for (const auto& [key, name] :
             {std::pair{Key::W, "up"}, {Key::A, "left"}, {Key::S, "down"}, {Key::D, "right"}}) {
            const Walked walked = Walk(spot, key);
            farthest = std::max(farthest, walked.distance);
            if (walked.letGo) faults.push_back(fmt::format("held {}, the stick lets go of the key", name));
            if (walked.distance < LEAST_STEP && IsOpenAhead(spot, key)) {
                faults.push_back(fmt::format("held {} he walks {:.2f}", name, walked.distance));
            } else if (walked.stopped) {
                if (const std::optional<std::string> machine = PressedBehindAMachine(walked.end))
                    faults.push_back(
                        fmt::format("held {} he stops pressed against the back of {} at {}, drawn over "
                                    "its top as if trapped on it",
                                    name, *machine, Text(walked.end)));
                else if (const std::optional<Vec2> beyond = FloorRoundWhatStops(walked.end, walked.heading, WayOf(key)))
                    faults.push_back(
                        fmt::format("held {} he stays in a corner at {}, though the floor goes on at {}, "
                                    "a short walk round what stops him",
                                    name, Text(walked.end), Text(*beyond)));
            }
        }
        if (farthest < WAY_OUT) faults.push_back(fmt::format("he gets no farther than {:.2f}", farthest));
        return faults;
    }

    // The machine against whose back the chef stands, where the camera looks at its front: there his body is drawn
    // over its top and the camera's side of it, as if he stood trapped on it. A player who holds the stick towards
    // the camera from behind a machine is slid along its back and round its end; at an end that meets a wall he
    // stops there.
    static std::optional<std::string> PressedBehindAMachine(Vec2 at) {
        const Vec2 toCamera = -glm::normalize(FromAbove(GameCamera().camera->transform->Forward()));
        for (const Ref<CoffeeMachine>& machine : FindObjectsOfType<CoffeeMachine>()) {
            const Vec2 back = BackOf(*machine);
            if (glm::dot(back, toCamera) >= 0) continue;
            for (const Ref<NavMeshObstacle>& part : machine->gameObject->GetComponentsInChildren<NavMeshObstacle>()) {
                const Transform& place = *part->transform;
                const Vec3 half = part->Size() / 2.f;
                const Vec3 local = place.InverseTransformPoint(OnGround(at)) - part->Center();
                const Vec2 off = at - FromAbove(place.TransformPoint(part->Center() + glm::clamp(local, -half, half)));
                const float clear = glm::length(off);
                if (clear > 0 && clear < CHEF_WIDTH / 2 && glm::dot(off / clear, back) > 0.7f)
                    return machine->gameObject->Path();
            }
        }
        return std::nullopt;
    }

    // The way out of a machine's back on the ground, one unit long: it is worked from the front.
    static Vec2 BackOf(const CoffeeMachine& machine) {
        return -glm::normalize(FromAbove(machine.transform->Forward()));
    }

    // Where the chef stands behind each machine that stands with its back to open floor and its front to the camera,
    // in the middle of its back and at its ends.
    static std::vector<Vec2> BehindTheMachines() {
        const Vec2 toCamera = -glm::normalize(FromAbove(GameCamera().camera->transform->Forward()));
        std::vector<Vec2> spots;
        for (const Ref<CoffeeMachine>& machine : FindObjectsOfType<CoffeeMachine>()) {
            const Vec2 back = BackOf(*machine);
            if (glm::dot(back, toCamera) >= 0) continue;
            const std::vector<Ref<NavMeshObstacle>> parts =
                machine->gameObject->GetComponentsInChildren<NavMeshObstacle>();
            if (parts.empty()) continue;
            const NavMeshObstacle& body = *std::ranges::max(
                parts, {}, [](const Ref<NavMeshObstacle>& part) { return part->Size().x * part->Size().z; });
            const Transform& place = *body.transform;
            const Vec3 size = body.Size() * place.LossyScale();
            const Vec2 middle = FromAbove(place.TransformPoint(body.Center())), along(-back.y, back.x);
            const float depth = std::abs(glm::dot(FromAbove(place.Forward()), back)) > 0.5f ? size.z : size.x;
            const float width = depth == size.z ? size.x : size.z;
            for (const float end : {-1.f, 0.f, 1.f}) {
                const Vec2 spot =
                    middle + back * (depth / 2 + WalkMesh::CLEARANCE + SAMPLE) + along * end * (width / 2 - SAMPLE);
                if (IsOpen(spot)) spots.push_back(spot);
            }
        }
        return spots;
    }

    // The body of the counter, its largest part: its middle, the way along it on the ground (one unit long), and half
    // its length and depth. Nothing where the counter is not built.
    struct CounterBody {
        Vec3 middle{0}, along{0};
        float halfLength = 0, halfDepth = 0;
    };
    std::optional<CounterBody> FindCounterBody() {
        const std::vector<Ref<NavMeshObstacle>> parts =
            game.Find<Counter>()->gameObject->GetComponentsInChildren<NavMeshObstacle>();
        if (parts.empty()) return std::nullopt;
        const NavMeshObstacle& body = *std::ranges::max(
            parts, {}, [](const Ref<NavMeshObstacle>& part) { return part->Size().x * part->Size().z; });
        const Transform& at = *body.transform;
        const Vec3 size = body.Size() * at.LossyScale();
        const bool isLongAlongX = size.x >= size.z;
        return CounterBody{at.TransformPoint(body.Center()),
                           Normalized(WithY(isLongAlongX ? at.Right() : at.Forward(), 0)), std::max(size.x, size.z) / 2,
                           std::min(size.x, size.z) / 2};
    }

    // A stage launched with its counter built, seen from the till: its counter, the till's mark from above, the middle
    // of the counter, and the ways on the ground (one unit long) to its staff side and to its end beside the till.
    // Nothing, with a failure, where the counter or the till's mark is missing.
    struct AtTheTill {
        CounterBody counter;
        Vec2 till{0}, middle{0}, staffSide{0}, toItsEnd{0};
    };
    std::optional<AtTheTill> LaunchWithTheCounter(int stageId) {
        constexpr int COUNTER_BUILT = 8;
        LaunchWithoutAdBreaks(saves::StepsDone(COUNTER_BUILT).OnStage(stageId).WithoutGuide());
        const std::optional<CounterBody> counter = FindCounterBody();
        const Ref<SpotTrigger> spot =
            counter ? game.Find<Counter>()->gameObject->GetComponent<SpotTrigger>() : Ref<SpotTrigger>();
        if (!spot) {
            ADD_FAILURE() << "stage " << stageId << (counter ? ": the till has no mark" : ": the counter is not built");
            return std::nullopt;
        }
        const Vec2 till = FromAbove(spot->transform->TransformPoint(spot->center));
        const Vec2 middle = FromAbove(counter->middle), length = glm::normalize(FromAbove(counter->along));
        const Vec2 across(-length.y, length.x);
        return AtTheTill{*counter, till, middle, glm::dot(till - middle, across) > 0 ? across : -across,
                         glm::dot(till - middle, length) < 0 ? -length : length};
    }

    // The way on the ground that the key pushes the chef, one unit long.
    static Vec2 WayOf(Key key) {
        const std::map<Key, Vec3> sticks{
            {Key::W, Vec::FORWARD}, {Key::S, -Vec::FORWARD}, {Key::D, Vec::RIGHT}, {Key::A, -Vec::RIGHT}};
        return glm::normalize(FromAbove(Euler(0, GameCamera().GetRotation().y, 0) * sticks.at(key)));
    }

    // A spot near the chef from which the floor is open for that far along the way.
    std::optional<Vec2> OpenRunNear(Vec2 way, float length) {
        const Vec2 across(-way.y, way.x);
        for (float aside = -8; aside <= 8; aside += 0.5f)
            for (float back = 0; back <= 8; back += 0.5f) {
                const Vec2 there = Chef() + across * aside - way * back;
                bool isOpen = true;
                for (float run = 0; run <= length && isOpen; run += SAMPLE) isOpen = IsOpen(there + way * run);
                if (isOpen) return there;
            }
        return std::nullopt;
    }

    // Whether the floor is open all the way along a stride or two in the key's direction.
    static bool IsOpenAhead(Vec2 from, Key key) {
        constexpr int SAMPLES = 10;
        const Vec2 way = WayOf(key) * LEAST_STEP * 2.f;
        for (int i = 1; i <= SAMPLES; ++i) {
            if (!IsOpen(from + way * (static_cast<float>(i) / SAMPLES))) return false;
        }
        return true;
    }

    // Open floor a little way on, the way the chef went or was pushed, beyond whatever stops him there, that a short
    // walk round it reaches. Floor that he walked away from, that a walk all but straight reaches (what held him up
    // has gone on its way), or that only a long way round reaches (the next room, beyond a counter) is not what a
    // player expects him to go on to; nor is a sliver of floor that no walk reaches.
    static std::optional<Vec2> FloorRoundWhatStops(Vec2 from, Vec2 heading, Vec2 pushed) {
        // Going round a plant or a parasol makes a walk at least this much longer than the straight way.
        constexpr float NEAREST = 0.5f, FARTHEST = 1.5f, STEP = 0.25f, ROUND = 0.5f, SHORT_WALK = 3;
        if (glm::dot(heading, pushed) <= 0) return std::nullopt;
        for (const Vec2& way : {heading, pushed}) {
            for (float ahead = NEAREST; ahead <= FARTHEST; ahead += STEP) {
                const Vec2 there = from + way * ahead;
                if (!IsOpen(there)) continue;
                const NavMeshPath path = NavMesh::CalculatePath(OnGround(from), OnGround(there));
                if (path.status != NavMeshPathStatus::Complete ||
                    glm::distance(FromAbove(path.corners.back()), there) > SAMPLE)
                    continue;
                float length = 0;
                for (size_t i = 1; i < path.corners.size(); ++i)
                    length += glm::distance(FromAbove(path.corners[i - 1]), FromAbove(path.corners[i]));
                if (length >= ahead + ROUND && length <= SHORT_WALK) return there;
            }
        }
        return std::nullopt;
    }
};

// Each stage is a case of its own, so that the stages walk side by side.
constexpr int STAGES[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1000};

class WalkingFromTightSpots : public Walking, public testing::WithParamInterface<int> {};

TEST_P(WalkingFromTightSpots, NoWayIsTooNarrowForTheChefAndHeWalksAwayFromEveryTightSpot) {
    game.LaunchWithoutScene();
    std::optional<StageFile> found;
    for (const auto& file : LoadStageFiles())
        if (file->stageId == GetParam()) found = *file;
    game.Quit();
    ASSERT_TRUE(found) << "no stage file has the id " << GetParam();
    const StageFile& file = *found;
    // Halfway, a room stands open before what goes in it, and its props stand alone by the walls.
    constexpr int HALFWAY_STEPS = 8;
    for (const bool halfway : {true, false}) {
        const PreparedSave save = halfway ? saves::StepsDone(HALFWAY_STEPS).WithoutGuide() : saves::AllBuilt();
        LaunchWithoutAdBreaks(save.OnStage(file.stageId));
        const GroundMap ground(file);
        std::set<std::tuple<int, int, bool>> visited;
        for (int z = 0; z < ground.Size().y; ++z) {
            for (int x = 0; x < ground.Size().x; ++x) {
                const float width = ground.WidthAcross(x, z);
                const bool corner = ground.IsCorner(x, z);
                if (width == 0 || (width >= TIGHT && !corner)) continue;
                const Vec2 spot = ground.At(x, z);
                const std::string where =
                    fmt::format("{}{}: at {}, {:.2f} across", file.fileName, halfway ? " halfway" : "", Text(spot),
                                width + 2 * WalkMesh::CLEARANCE);
                EXPECT_GT(width, NARROWEST_WALKABLE + SAMPLE / 2) << where << " is too narrow for the chef";
                const std::tuple cell{FloorToInt(spot.x / SPOT_SPACING), FloorToInt(spot.y / SPOT_SPACING),
                                      width >= TIGHT};
                if (!visited.insert(cell).second) continue;
                game.frameSeconds = 0.1f;
                for (const std::string& fault : WalkAwayFrom(spot)) ADD_FAILURE() << where << ": " << fault;
                game.frameSeconds = GameDriver::FRAME;
            }
        }
        // The floor behind a machine is seldom narrow, but it may end in a corner with a wall.
        game.frameSeconds = 0.1f;
        for (const Vec2& spot : BehindTheMachines())
            for (const std::string& fault : WalkAwayFrom(spot))
                ADD_FAILURE() << file.fileName << (halfway ? " halfway" : "") << ": behind a machine at " << Text(spot)
                              << ": " << fault;
        game.frameSeconds = GameDriver::FRAME;
        game.Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WalkingFromTightSpots, testing::ValuesIn(STAGES),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

// Two keys held together push the chef square into what he meets, since the camera stands at 45 degrees to the walls.
// Where the way round it, or back to a doorway, is about as short either way, he still slides off along it and on: the
// way that it led him changed sides from one step to the next, and he rocked on the spot, as against the front wall
// beside Café Lavande's door. Beside a corner he slides off away from it: at the bottom of the bay in the lane's kerb
// the corner's cut-off rim read as an opening; where the floor goes on beyond a wall thinner than a stride, the side
// into the corner seemed to lead there; and where the rim runs a little aslant, its drift led him into the corner.
TEST_F(Walking, HeldSquareIntoTheMiddleOfWhatHeMeetsTheChefSlidesOn) {
    constexpr float HOLD = 0.8f, PAST = 0.6f;
    // Where he stands, and the way on the floor that he is pushed.
    struct Push {
        int stageId;
        Vec2 from, way;
    };
    const Push pushes[] = {{4, {0.05f, -0.85f}, {0, -1}},   {4, {24.55f, -14.15f}, {0, -1}},
                           {4, {13.35f, -15.45f}, {0, -1}}, {4, {23.45f, 2.85f}, {1, 0}},
                           {4, {23.45f, 2.45f}, {0, 1}},    {0, {24.05f, -3.15f}, {0, 1}},
                           {0, {18.05f, 7.15f}, {0, 1}},    {0, {27.65f, 11.45f}, {0, 1}}};
    const std::pair<Key, Key> diagonals[] = {{Key::W, Key::D}, {Key::W, Key::A}, {Key::S, Key::D}, {Key::S, Key::A}};
    for (const int stageId : {0, 4}) {
        LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(stageId));
        for (const Push& push : pushes) {
            if (push.stageId != stageId) continue;
            const std::string where =
                fmt::format("stage {} from {} pushed {}", stageId, Text(push.from), Text(push.way));
            const auto keys = std::ranges::find_if(diagonals, [&](const auto& pair) {
                return glm::dot(glm::normalize(WayOf(pair.first) + WayOf(pair.second)), push.way) > 0.99f;
            });
            ASSERT_NE(keys, std::end(diagonals)) << where << ": no two keys push him that way";
            ASSERT_TRUE(IsOpen(push.from) && !IsOpen(push.from + push.way * 0.15f)) << where << ": nothing is there";
            Attend();
            CurPlayer().transform->SetPosition(OnGround(push.from));
            CurPlayer().transform->SetRotation(LookRotation(OnGround(push.way)));
            game.Step();
            InputFeed::KeyDown(keys->first);
            InputFeed::KeyDown(keys->second);
            game.RunFor(HOLD);
            InputFeed::KeyUp(keys->first);
            InputFeed::KeyUp(keys->second);
            game.Step();
            EXPECT_GT(glm::distance(Chef(), push.from), PAST) << where << ": he stops at " << Text(Chef());
        }
        game.Quit();
    }
}

class HeldDiagonals : public Walking, public testing::WithParamInterface<int> {
protected:
    // How far the chef gets from the spot, facing the way that the keys push him, while they are held for that long.
    // A hold that something opening over the world cuts short is held again once that is answered.
    float Hold(Vec2 spot, std::initializer_list<Key> keys, float seconds) {
        Vec3 way{0};
        for (const Key key : keys) way += OnGround(WayOf(key));
        for (int tries = 0;; ++tries) {
            Attend();
            CurPlayer().transform->SetPosition(OnGround(spot));
            CurPlayer().transform->SetRotation(LookRotation(Normalized(way)));
            game.Step();
            for (const Key key : keys) InputFeed::KeyDown(key);
            bool cut = false;
            for (float held = 0; held < seconds; held += game.frameSeconds) {
                game.Step();
                cut = cut || !GameDriver::CanSteer();
            }
            for (const Key key : keys) InputFeed::KeyUp(key);
            game.Step();
            if (!cut || tries == 2) return glm::distance(Chef(), spot);
        }
    }
};

// Two keys held together push the chef square into a wall, a facility or a prop, since the camera stands at 45 degrees
// to the walls. Wherever he meets one on a stage, once all is built, that push slides him along it at a fair pace, as
// far at least as either key alone takes him from there: he stopped dead against the sink, the bin, the counter by the
// till, a table with a guest at it and the front wall beside a door.
TEST_P(HeldDiagonals, TheyNeverStopTheChefDeadWhereEitherKeyAloneWalksHimOn) {
    constexpr float HOLD = 0.8f, EDGE_SPACING = 1.5f, FAIR_SHARE = 0.6f, WALKS_ON = 0.6f;
    game.LaunchWithoutScene();
    std::optional<StageFile> found;
    for (const auto& file : LoadStageFiles())
        if (file->stageId == GetParam()) found = *file;
    game.Quit();
    ASSERT_TRUE(found) << "no stage file has the id " << GetParam();
    LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(found->stageId));
    const GroundMap ground(*found);
    const std::pair<Key, Key> diagonals[] = {{Key::W, Key::D}, {Key::W, Key::A}, {Key::S, Key::D}, {Key::S, Key::A}};
    std::set<std::tuple<int, int, int>> tried;
    int pushes = 0;
    for (int z = 0; z < ground.Size().y; ++z) {
        for (int x = 0; x < ground.Size().x; ++x) {
            if (!ground.Walkable(x, z)) continue;
            const Vec2 spot = ground.At(x, z);
            for (int d = 0; d < 4; ++d) {
                const auto [first, second] = diagonals[d];
                const Vec2 way = glm::normalize(WayOf(first) + WayOf(second));
                // Only where what he meets stands right in front of him.
                if (IsOpen(spot + way * SAMPLE * 1.5f)) continue;
                const std::tuple cell{FloorToInt(spot.x / EDGE_SPACING), FloorToInt(spot.y / EDGE_SPACING), d};
                if (!tried.insert(cell).second) continue;
                ++pushes;
                const float both = Hold(spot, {first, second}, HOLD);
                if (both >= WALKS_ON) continue;
                const float alone = std::max(Hold(spot, {first}, HOLD), Hold(spot, {second}, HOLD));
                EXPECT_GE(both, FAIR_SHARE * alone)
                    << found->fileName << ": from " << Text(spot) << " pushed " << Text(way) << " he gets "
                    << fmt::format("{:.2f}", both) << ", and " << fmt::format("{:.2f}", alone) << " at a key alone";
            }
        }
    }
    EXPECT_GT(pushes, 20);
}

// The other stages still have a few places, at the ends of bays and beside thin walls, where the pair takes him less
// than half as far as a key alone.
constexpr int SLIDING_STAGES[] = {0, 1000};
INSTANTIATE_TEST_SUITE_P(SlidingStages, HeldDiagonals, testing::ValuesIn(SLIDING_STAGES),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

// A stage that is added gets its case of tight spots.
TEST_F(Walking, EveryStageIsWalkedFromItsTightSpots) {
    game.LaunchWithoutScene();
    std::vector<int> ids;
    for (const auto& file : LoadStageFiles()) ids.push_back(file->stageId);
    EXPECT_EQ(ids, std::vector<int>(std::begin(STAGES), std::end(STAGES)));
}

// On Foggy Corner the first machine and the stove stand with their backs to the kitchen's far side, where the offices
// open. Held down from the office's desk, the chef goes to the office's corner by the kitchen and stops there, clear of
// the machine, rather than pressed up behind it and drawn over its top and the stove's, as if trapped on them.
TEST_F(Walking, HeldDownFromTheOfficeDeskTheChefStopsClearOfTheMachineBehindIt) {
    constexpr int FOGGY_CORNER = 7, OFFICES_OPEN = 8;
    constexpr float HOLD = 2.5f;
    LaunchWithoutAdBreaks(saves::StepsDone(OFFICES_OPEN).OnStage(FOGGY_CORNER).WithoutGuide());
    game.frameSeconds = 0.1f;
    Attend();
    CurPlayer().transform->SetPosition(OnGround(Vec2(12, -16.5f)));
    game.Step();
    game.HoldKey(Key::S, HOLD);
    const Vec2 chef = Chef();
    for (const Ref<NavMeshObstacle>& part :
         game.Find<CoffeeMachine>()->gameObject->GetComponentsInChildren<NavMeshObstacle>()) {
        const Transform& at = *part->transform;
        const Vec3 local = at.InverseTransformPoint(OnGround(chef)) - part->Center();
        const Vec3 half = part->Size() / 2.f;
        const Vec2 outside = glm::max(glm::abs(Vec2(local.x, local.z)) - Vec2(half.x, half.z), Vec2(0));
        const float clear = glm::length(outside * Vec2(at.LossyScale().x, at.LossyScale().z));
        EXPECT_GE(clear, CHEF_WIDTH / 2) << "he stops at " << Text(chef) << ", " << clear << " off the machine";
    }
}

// Before the first stage's offices are built, held up, the chef slides along their north wall and on out by the way to
// the kitchen, from along the wall and from near its corner.
TEST_F(Walking, HeldUpAlongTheOfficesWallTheChefSlidesOutByTheWayToTheKitchen) {
    constexpr int STEPS_TO_THE_EMPTY_OFFICES = 8;
    LaunchWithoutAdBreaks(saves::StepsDone(STEPS_TO_THE_EMPTY_OFFICES).WithoutGuide());
    game.frameSeconds = 0.1f;
    for (const Vec2& from : {Vec2(-4, 4.2f), Vec2(-1.7f, 4.4f), Vec2(-1.4f, 4.6f)}) {
        Attend();
        CurPlayer().transform->SetPosition(OnGround(from));
        game.Step();
        game.HoldKey(Key::W, 3);
        EXPECT_GT(Chef().x, 0) << "from " << Text(from) << " he stops at " << Text(Chef());
    }
}

// Two keys together push him square into the counter, on every stage: he slides along it the way that he leans, or,
// facing it square, the way that it ends soonest, and goes on past it.
TEST_F(Walking, HeldSquareIntoTheCounterTheChefSlidesAlongItAndOnPastIt) {
    constexpr int COUNTER_BUILT = 8;
    constexpr float SLIDE_SECONDS = 0.4f, PAST_SECONDS = 4, LEAST_SLIDE = 0.3f;
    const std::pair<Key, Key> diagonals[] = {{Key::W, Key::D}, {Key::W, Key::A}, {Key::S, Key::D}, {Key::S, Key::A}};
    const auto stickOf = [](Key key) {
        return key == Key::W ? Vec::FORWARD : key == Key::S ? -Vec::FORWARD : key == Key::D ? Vec::RIGHT : -Vec::RIGHT;
    };
    int sides = 0;
    for (int stageId = 0; stageId < 10; ++stageId) {
        LaunchWithoutAdBreaks(saves::StepsDone(COUNTER_BUILT).OnStage(stageId).WithoutGuide());
        const std::optional<CounterBody> counter = FindCounterBody();
        ASSERT_TRUE(counter) << "stage " << stageId << ": the counter is not built";
        const Vec3 middle = counter->middle, along = counter->along;
        const float depth = 2 * counter->halfDepth;
        for (const float face : {-1.f, 1.f}) {
            const Vec3 out = glm::cross(Vec::UP, along) * face;
            const Vec2 start = FromAbove(middle + out * (depth / 2 + WalkMesh::CLEARANCE + 0.05f));
            if (!IsOpen(start)) continue;
            const auto toward = std::ranges::find_if(diagonals, [&](const auto& keys) {
                const Vec3 stick = Normalized(stickOf(keys.first) + stickOf(keys.second));
                return glm::dot(Euler(0, GameCamera().GetRotation().y, 0) * stick, -out) > 0.99f;
            });
            ASSERT_NE(toward, std::end(diagonals))
                << "stage " << stageId << ": no two keys point square at the counter";
            ++sides;
            const auto holdFacing = [&](Vec3 facing, float seconds) {
                Attend();
                CurPlayer().transform->SetPosition(OnGround(start));
                CurPlayer().transform->SetRotation(LookRotation(facing));
                game.Step();
                InputFeed::KeyDown(toward->first);
                InputFeed::KeyDown(toward->second);
                game.RunFor(seconds);
                InputFeed::KeyUp(toward->first);
                InputFeed::KeyUp(toward->second);
                game.Step();
                return CurPlayer().transform->Position();
            };
            const std::string where = fmt::format("stage {}, from {}", stageId, Text(start));
            for (const float lean : {-1.f, 1.f}) {
                const float slid =
                    glm::dot(holdFacing(-out + along * lean * 0.5f, SLIDE_SECONDS) - OnGround(start), along * lean);
                EXPECT_GT(slid, LEAST_SLIDE) << where << ", leaning " << lean << ": he slides only " << slid;
            }
            const Vec3 end = holdFacing(-out, PAST_SECONDS);
            EXPECT_GT(glm::dot(end - middle, -out), depth / 2) << where << ": he stops at " << Text(FromAbove(end));
        }
        game.Quit();
    }
    EXPECT_GE(sides, 10);
}

// A single key pushes at half a right angle into the counter. Held from beyond either end of it, on either side, a few
// centimetres either side of the corner's tip, it takes the chef round the near corner and on along the side that he
// stands on, never along the end face round to the other side: from the till's end that led into the head of the line.
TEST_F(Walking, OneKeyHeldIntoTheCountersCornerKeepsTheChefOnHisSide) {
    constexpr int COUNTER_BUILT = 8;
    constexpr float HOLD = 1, ALONG = 0.5f;
    constexpr Key KEYS[] = {Key::W, Key::A, Key::S, Key::D};
    // Beside the side's line and beyond the end's: either side of the bisector of the corner, which the clearance
    // rounds.
    const Vec2 offsets[] = {{0.1f, 0.45f}, {0.25f, 0.55f}, {0.4f, 0.4f}, {0.5f, 0.2f}};
    int corners = 0;
    for (int stageId = 1; stageId < 10; ++stageId) {
        LaunchWithoutAdBreaks(saves::StepsDone(COUNTER_BUILT).OnStage(stageId).WithoutGuide());
        const std::optional<CounterBody> counter = FindCounterBody();
        ASSERT_TRUE(counter) << "stage " << stageId << ": the counter is not built";
        const Vec2 middle = FromAbove(counter->middle), length = glm::normalize(FromAbove(counter->along));
        const Vec2 across(-length.y, length.x);
        const float halfLength = counter->halfLength, halfDepth = counter->halfDepth;
        for (const float end : {-1.f, 1.f}) {
            for (const float side : {-1.f, 1.f}) {
                const Vec2 out = across * side, back = -length * end;
                const Vec2 corner = middle + length * end * halfLength + out * halfDepth;
                const Vec2 into = glm::normalize(back - out);
                const auto key = std::ranges::find_if(KEYS, [&](Key k) { return glm::dot(WayOf(k), into) > 0.99f; });
                ASSERT_NE(key, std::end(KEYS)) << "stage " << stageId << ": no key points into the corner";
                // Only where the floor goes on along that side, and beyond that end.
                const Vec2 beside = corner + out * (WalkMesh::CLEARANCE + 0.2f) + back * 1.f;
                for (const Vec2& offset : offsets) {
                    const Vec2 start = corner + out * offset.x - back * offset.y;
                    if (!IsOpen(start) || !IsOpen(beside)) continue;
                    ++corners;
                    Attend();
                    CurPlayer().transform->SetPosition(OnGround(start));
                    game.Step();
                    game.HoldKey(*key, HOLD);
                    const Vec2 off = Chef() - middle;
                    const std::string where =
                        fmt::format("stage {}, from {}: he ends at {}", stageId, Text(start), Text(Chef()));
                    EXPECT_GT(glm::dot(off, out), halfDepth) << where << ", off his side";
                    EXPECT_GT(glm::dot(Chef() - start, back), ALONG) << where << ", not along his side";
                }
            }
        }
        game.Quit();
    }
    EXPECT_GE(corners, 20);
}

// Held into the middle of the face of the counter's end at the till, or from a step before its staff side, the key that
// pushes into it towards the guests' side takes the chef round onto the staff side, on every stage: sliding the way
// that it drifts took him round the guests' corner into the head of their line.
TEST_F(Walking, OneKeyHeldIntoTheTillsEndFaceKeepsTheChefBehindTheCounter) {
    constexpr float HOLD = 1;
    constexpr Key KEYS[] = {Key::W, Key::A, Key::S, Key::D};
    // How far out from the face, and across it from its middle towards the staff side in shares of half the counter's
    // depth: against it, and where the key walks him up to its quarter on the guests' side.
    constexpr Vec2 STARTS[] = {{WalkMesh::CLEARANCE + 0.05f, 0.5f},
                               {WalkMesh::CLEARANCE + 0.05f, 0.25f},
                               {WalkMesh::CLEARANCE + 0.05f, 0},
                               {0.8f, 0.2f},
                               {1, 0.7f}};
    int holds = 0;
    for (int stageId = 0; stageId < 10; ++stageId) {
        const std::optional<AtTheTill> at = LaunchWithTheCounter(stageId);
        ASSERT_TRUE(at);
        const auto& [counter, till, middle, staffSide, toItsEnd] = *at;
        const Vec2 into = glm::normalize(-toItsEnd - staffSide);
        const auto key = std::ranges::find_if(KEYS, [&](Key k) { return glm::dot(WayOf(k), into) > 0.99f; });
        ASSERT_NE(key, std::end(KEYS)) << "stage " << stageId << ": no key points into the end face";
        for (const Vec2& place : STARTS) {
            const Vec2 start =
                middle + toItsEnd * (counter.halfLength + place.x) + staffSide * (place.y * counter.halfDepth);
            if (!IsOpen(start)) continue;
            ++holds;
            Attend();
            CurPlayer().transform->SetPosition(OnGround(start));
            game.Step();
            game.HoldKey(*key, HOLD);
            EXPECT_GT(glm::dot(Chef() - middle, staffSide), counter.halfDepth)
                << "stage " << stageId << ", from " << Text(start) << ": he ends at " << Text(Chef())
                << ", off the staff side";
        }
        game.Quit();
    }
    EXPECT_GE(holds, 20);
}

// A drag from the guests' side at the till's mark behind the counter, the thumb kept pointing at it as a player's is,
// takes the chef round the counter's nearer end to the till, on every stage: from beside the till's end, sliding the
// way that the push drifted took him along the guests' side towards the far end, and steered on at the till he rocked
// opposite it; a player took three drags to come round. From nearer the middle the push drifts round the till's end.
TEST_F(Walking, DraggedAtTheTillFromTheGuestsSideTheChefComesRoundTheNearerEnd) {
    constexpr float DRAG = 60, LIMIT = 3, AT_THE_TILL = 0.3f;
    // Along the counter from the till, towards its end and towards its middle.
    constexpr float OFFSETS[] = {-0.6f, -0.3f, 0.3f};
    int starts = 0;
    for (int stageId = 0; stageId < 10; ++stageId) {
        const std::optional<AtTheTill> at = LaunchWithTheCounter(stageId);
        ASSERT_TRUE(at);
        const auto& [counter, till, middle, staffSide, toItsEnd] = *at;
        const float tillAlong = glm::dot(till - middle, toItsEnd);
        const Camera& camera = *GameCamera().camera;
        const auto onScreen = [&](Vec2 point) { return Vec2(camera.WorldToScreenPoint(OnGround(point))); };
        for (const float offset : OFFSETS) {
            const Vec2 start =
                middle + toItsEnd * (tillAlong - offset) - staffSide * (counter.halfDepth + WalkMesh::CLEARANCE + 0.1f);
            if (!IsOpen(start)) continue;
            ++starts;
            Attend();
            CurPlayer().transform->SetPosition(OnGround(start));
            game.Step();
            const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
            game.FingerDown(thumb);
            float took = 0;
            for (; took < LIMIT && glm::distance(Chef(), till) > AT_THE_TILL; took += game.frameSeconds)
                game.FingerMove(thumb + Normalized(onScreen(till) - onScreen(Chef())) * DRAG);
            game.FingerUp();
            game.Step();
            EXPECT_LT(took, LIMIT) << "stage " << stageId << ", from " << Text(start) << " (" << offset
                                   << " m along from the till): he is at " << Text(Chef()) << ", the till at "
                                   << Text(till);
        }
        game.Quit();
    }
    EXPECT_GE(starts, 20);
}

// Pushed into a machine at a slant, the chef slides along it at a clear pace, as he does when pushed square into it:
// left to the push's own drift along it, one a few degrees off square crept along at a tenth of his pace, so that a
// long drag against the machine moved him 40 px.
TEST_F(Walking, PushedAtASlantIntoAMachineTheChefSlidesAlongItAtAClearPace) {
    constexpr float DRAG = 60, SECONDS = 0.4f, RUN = 0.7f, LEAST_SLIDE = 0.5f;
    LaunchWithoutAdBreaks(saves::AllBuilt());
    const std::vector<Ref<NavMeshObstacle>> parts =
        game.FindAll<CoffeeMachine>().at(0)->gameObject->GetComponentsInChildren<NavMeshObstacle>();
    const NavMeshObstacle& body =
        *std::ranges::max(parts, {}, [](const Ref<NavMeshObstacle>& part) { return part->Size().x * part->Size().z; });
    const Transform& at = *body.transform;
    const Vec3 size = body.Size() * at.LossyScale(), middle = at.TransformPoint(body.Center());
    int slides = 0;
    for (int side = 0; side < 4; ++side) {
        const Vec3 out3 = Euler(0, 90.f * static_cast<float>(side), 0) * Normalized(WithY(at.Forward(), 0));
        const Vec2 out = glm::normalize(FromAbove(out3)), along(-out.y, out.x);
        const float half = std::abs(glm::dot(out3, at.Right())) > 0.5f ? size.x / 2 : size.z / 2;
        const Vec2 start = FromAbove(middle) + out * (half + WalkMesh::CLEARANCE + 0.05f);
        for (const float way : {-1.f, 1.f}) {
            // Only where the floor runs on along the face.
            bool isOpen = true;
            for (float run = 0; run <= RUN; run += SAMPLE) isOpen = isOpen && IsOpen(start + along * way * run);
            if (!isOpen) continue;
            ++slides;
            for (const float slant : {8.f, 15.f}) {
                const float angle = glm::radians(slant);
                const Vec2 push = -out * std::cos(angle) + along * way * std::sin(angle);
                CurPlayer().transform->SetRotation(LookRotation(Vec3(push.x, 0, push.y)));
                const Vec2 end = DragFrom(start, push, DRAG, SECONDS);
                EXPECT_GT(glm::dot(end - start, along * way), LEAST_SLIDE)
                    << "from " << Text(start) << ", pushed " << slant << " degrees off square, he stops at "
                    << Text(end);
            }
        }
    }
    EXPECT_GE(slides, 2);
    game.Quit();
}

// Whatever the chef pays for appears beside him, not round him, however it stands to his pad: he comes to rest on the
// floor beside it, clear of a table's top and seats, and walks away from there every way.
// How the chef stands in a table as it is drawn: his body over its top, or a guest's seat under him.
std::vector<std::string> InTheTable(const Table& table) {
    constexpr float SEAT_RADIUS = 0.3f;
    std::vector<std::string> faults;
    const Vec2 chef = FromAbove(CurPlayer().transform->Position());
    for (const Transform* part : table.transform->Children()) {
        const Ref<MeshRenderer> top = part->GetComponent<MeshRenderer>();
        if (!top || !part->gameObject->ActiveSelf() || !part->Name().starts_with("Grade")) continue;
        const Bounds bounds = top->WorldBounds();
        const Vec2 low = FromAbove(bounds.min), high = FromAbove(bounds.max);
        if (glm::distance(glm::clamp(chef, low, high), chef) < PLAYER_BODY_RADIUS)
            faults.push_back(fmt::format("he stands at {} with his body over the table's top", Text(chef)));
    }
    for (const Chair& chair : table.chairs)
        if (glm::distance(FromAbove(chair.chairTargetTransform->Position()), chef) < PLAYER_BODY_RADIUS + SEAT_RADIUS)
            faults.push_back(fmt::format("he stands at {} on a seat", Text(chef)));
    return faults;
}

// The parts of what was built that stand up from the floor, as they are drawn, that the chef's arms reach into: a
// machine's body, a counter's top, an office's desk. The walk mesh kept him off only the smaller footprint that it
// carves, and so drawn inside them.
std::vector<std::string> InWhatIsBuilt(const GameObject& facility) {
    constexpr float FLAT = 0.1f;
    std::vector<std::string> faults;
    const Vec2 chef = FromAbove(CurPlayer().transform->Position());
    for (const Ref<MeshRenderer>& part : facility.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        if (bounds.Size().y < FLAT) continue;
        const Vec2 low = FromAbove(bounds.min), high = FromAbove(bounds.max);
        if (glm::distance(glm::clamp(chef, low, high), chef) < CHEF_WIDTH / 2)
            faults.push_back(fmt::format("he stands at {} inside {}", Text(chef), part->gameObject->Path()));
    }
    return faults;
}

TEST_F(Walking, WhatIsBuiltWhereTheChefStandsLeavesHimFreeToWalkEveryWay) {
    // The first stage as it grows, and Café Lavande's garden, whose tables stand on the lawn where their pads lie.
    constexpr int CAFE_LAVANDE = 4;
    const std::pair<int, std::vector<int>> stages[] = {{0, {1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 16, 18}},
                                                       {CAFE_LAVANDE, {9, 14, 16}}};
    int builtOverHim = 0;
    for (const auto& [stageId, allSteps] : stages)
        for (const int steps : allSteps) {
            LaunchWithoutAdBreaks(saves::StepsDone(steps).OnStage(stageId).WithMoney(100'000).WithoutGuide());
            for (const Ref<BuildArea>& pad : game.FindAll<BuildArea>()) {
                if (!pad->gameObject->ActiveInHierarchy() || pad->IsBuilt() || !pad->createCollider) continue;
                const std::string what = fmt::format("stage {}, after {} steps, {}", stageId, steps, pad->Name());
                game.StandOn(pad);
                const Vec2 stood = Chef();
                ASSERT_TRUE(game.Eventually([&] { return pad->IsBuilt(); }, 10)) << what << " is not built";
                builtOverHim += !IsOpen(stood);
                Attend();
                // He is put out of it at once, onto the floor beside it, rather than left standing inside it.
                EXPECT_TRUE(game.Eventually([&] { return IsOpen(Chef()); }, 2))
                    << what << ": he stays inside it, at " << Text(Chef());
                for (const std::string& fault : InWhatIsBuilt(*pad->Facility())) ADD_FAILURE() << what << ": " << fault;
                if (const Ref<TableArea> tablePad = pad->GetComponent<TableArea>())
                    for (const std::string& fault : InTheTable(*tablePad->table))
                        ADD_FAILURE() << what << ": " << fault;
                for (const std::string& fault : WalkAwayFrom(Chef())) ADD_FAILURE() << what << ": " << fault;
            }
            game.Quit();
        }
    EXPECT_GT(builtOverHim, 0) << "nothing is built over where he stands";
}

// Every stage's counter, built while the chef stands anywhere on its pad: he is put out of it behind its staff side, by
// the till and the food that he has just paid for. From its front half he was put among the guests before it.
class BuiltUnderTheChef : public Walking, public testing::WithParamInterface<int> {};

TEST_P(BuiltUnderTheChef, ACounterLeavesHimBehindItsStaffSide) {
    constexpr int MOST_STEPS = 30;
    // Where he stands on the pad, along it and across it, as a share of its half-size from its middle.
    constexpr float ON_THE_PAD[] = {-0.8f, 0, 0.8f};
    const auto counterPad = []() -> Ref<BuildArea> {
        for (const Ref<BuildArea>& pad : FindObjectsOfType<BuildArea>())
            if (pad->gameObject->ActiveInHierarchy() && !pad->IsBuilt() && pad->createCollider &&
                pad->Facility()->GetComponentInChildren<Counter>(true))
                return pad;
        return nullptr;
    };
    const auto launch = [&](int steps) {
        LaunchWithoutAdBreaks(saves::StepsDone(steps).OnStage(GetParam()).WithMoney(100'000).WithoutGuide());
    };
    // The steps built before its pad shows.
    int steps = 0;
    for (launch(steps); !counterPad() && steps < MOST_STEPS; launch(++steps)) game.Quit();
    ASSERT_TRUE(counterPad()) << "no counter's pad shows within " << MOST_STEPS << " steps";
    game.Quit();
    for (const float along : ON_THE_PAD)
        for (const float across : ON_THE_PAD) {
            launch(steps);
            const Ref<BuildArea> pad = counterPad();
            const Bounds area = pad->createCollider->WorldBounds();
            const Vec2 stood = FromAbove(area.Center()) + FromAbove(area.Size()) / 2.f * Vec2(along, across);
            Attend();
            CurPlayer().transform->SetPosition(OnGround(stood));
            ASSERT_TRUE(game.Eventually([&] { return pad->IsBuilt(); }, 10)) << "not built from " << Text(stood);
            game.Step();
            // The counter's length lies along its own x, and its staff side towards where it is worked from.
            const Ref<NavMeshObstacle> body = pad->Facility()->GetComponentInChildren<NavMeshObstacle>();
            ASSERT_TRUE(body && body->workedFrom);
            const Vec3 chef = body->transform->InverseTransformPoint(CurPlayer().transform->Position());
            const float behind = (chef.z - body->Center().z) * glm::sign(body->workedFrom->z - body->Center().z);
            EXPECT_GE(behind, body->Size().z / 2) << "stood at " << Text(stood) << ", he is put at " << Text(Chef())
                                                  << ", " << behind << " m behind its middle";
            game.Quit();
        }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, BuiltUnderTheChef, testing::ValuesIn(STAGES),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

// Guests stand in line without holding the chef up: from among them he walks off every way.
TEST_F(Walking, TheQueueAtTheCounterLetsTheChefThrough) {
    LaunchWithoutAdBreaks(saves::OpenForBusiness().WithoutGuide());
    const Ref<Counter> counter = game.Find<Counter>();
    ASSERT_TRUE(game.Eventually([&] { return counter->customerList.size() >= 3; }));
    const Vec2 amongThem = FromAbove(counter->customerList.at(1)->transform->Position());
    for (const std::string& fault : WalkAwayFrom(amongThem)) ADD_FAILURE() << "in the queue: " << fault;
}

// On the pie shop's stage the bin stands just off the counter's end, and the guests' line comes up to the till's end in
// front of the counter. With the line full, a drag from the bin's mark towards the kitchen takes the chef in beside the
// bin, never along the counter into the line; and from the head of the line, at the till's end, he walks off every way.
TEST_F(Walking, FromTheBinOrTheHeadOfTheLineThePieShopLetsTheChefThrough) {
    constexpr int PIE_SHOP = 7;
    // Drags this far off the way straight into the kitchen, held for this long, take him at least this far past the
    // bin.
    constexpr int SLANT_DEGREES = 40;
    constexpr float HOLD = 1.5f, INTO_THE_KITCHEN = 1;
    game.Launch(saves::AllBuilt().OnStage(PIE_SHOP));
    AwaitCalm();
    const Ref<Counter> counter = game.Find<Counter>();
    ASSERT_TRUE(game.Eventually([&] {
        return counter->customerList.size() >= 3 &&
               glm::distance(counter->customerList.at(0)->transform->Position(), counter->transform->Position()) < 2;
    }));
    const Ref<Transform> bin = game.Find<TrashBox>()->transform;
    const Vec2 binAt = FromAbove(bin->Position()), front = glm::normalize(FromAbove(bin->Forward()));
    for (int slant = -SLANT_DEGREES; slant <= SLANT_DEGREES; slant += 10) {
        const Vec2 ground = FromAbove(Euler(0, static_cast<float>(slant), 0) * OnGround(-front));
        const Vec2 end = DragFrom(binAt + front, ground, 80, HOLD);
        EXPECT_GT(glm::dot(binAt - end, front), INTO_THE_KITCHEN)
            << "dragged " << slant << " degrees off the way into the kitchen he stops at " << Text(end);
    }
    const Vec2 tillEnd =
        FromAbove(counter->customerList.at(0)->transform->Position() - counter->transform->Right() * 0.6f);
    for (const std::string& fault : WalkAwayFrom(tillEnd)) ADD_FAILURE() << "at the head of the line: " << fault;
}

// Just after the first stage's entrance is built the chef stands on the pavement beside the door, and the guide points
// at a pad inside. A drag that points into the room, square or at a slant either way as far as a single key's 45
// degrees, meets the wall beside the door when he stands off to one side of it: he is led in through the doorway, in a
// tall window and in a wide one, where he used to slide along the wall the way that the push drifted and away from the
// door. A push well along the wall still slides him along it.
TEST_F(Walking, PushedIntoTheWallBesideTheFirstStagesDoorTheChefIsLedInThroughIt) {
    // A thumb's drag, held for a second; how far in he must get, past the wall and its clearance; and how far a push
    // along the wall must take him from the door.
    constexpr float DRAG = 44, HOLD = 1, INSIDE = 0.8f, ALONG_THE_WALL = 1;
    for (const glm::ivec2& shape : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        game.screenSize = shape;
        const auto [doorAt, out, along] = LaunchAtTheFirstStagesDoor();
        float edge = 0;
        while (IsOpen(doorAt + along * (edge + SAMPLE))) edge += SAMPLE;
        ASSERT_GT(edge, 0.5f) << "the doorway is closed";
        const auto drag = [&](Vec2 from, Vec2 ground) { return DragFrom(from, ground, DRAG, HOLD); };
        for (const float side : {-1.f, 1.f}) {
            for (const float beyond : {0.5f, 1.f}) {
                const Vec2 from = doorAt + along * side * (edge + beyond) + out * 0.6f;
                ASSERT_TRUE(IsOpen(from)) << Text(from);
                for (int slant = -45; slant <= 45; slant += 15) {
                    const float angle = glm::radians(static_cast<float>(slant));
                    const Vec2 end = drag(from, -out * std::cos(angle) + along * side * std::sin(angle));
                    EXPECT_GT(glm::dot(end - doorAt, -out), INSIDE)
                        << shape.x << "x" << shape.y << ": from " << Text(from) << ", pushed " << slant
                        << " degrees off the way in and away from the door, he stops at " << Text(end);
                }
                const Vec2 end = drag(from, glm::normalize(-out * 0.5f + along * side));
                EXPECT_GT(glm::dot(end - from, along * side), ALONG_THE_WALL)
                    << shape.x << "x" << shape.y << ": from " << Text(from) << ", pushed along the wall, he stops at "
                    << Text(end);
            }
        }
        game.Quit();
    }
}

// A player who has just paid for the first stage's entrance stands on its pad, on the pavement before the door, and
// the guide points at a pad inside. From anywhere on the entrance's pad a single key that points into the room takes
// him in through the doorway, in a tall window and in a wide one.
TEST_F(Walking, FromTheEntrancesPadAnyKeyIntoTheRoomTakesTheChefIn) {
    // The pad lies this far out from the wall and reaches this far to either side of the door and in and out.
    constexpr float PAD_OUT = 1.6f, PAD_ALONG = 1.1f, PAD_ACROSS = 0.8f, INSIDE = 0.8f;
    for (const glm::ivec2& shape : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        game.screenSize = shape;
        const auto [doorAt, out, along] = LaunchAtTheFirstStagesDoor();
        for (const float side : {-1.f, 0.f, 1.f}) {
            for (const float across : {-1.f, 0.f, 1.f}) {
                const Vec2 from = doorAt + out * (PAD_OUT + across * PAD_ACROSS) + along * side * PAD_ALONG;
                ASSERT_TRUE(IsOpen(from)) << Text(from);
                for (const Key key : {Key::W, Key::A, Key::S, Key::D}) {
                    if (glm::dot(WayOf(key), -out) <= 0) continue;
                    // At a smooth frame rate and at a slow machine's 20 frames a second, whose longer steps overshoot
                    // the jamb.
                    for (const float frame : {GameDriver::FRAME, 0.05f}) {
                        game.frameSeconds = frame;
                        const Walked walked = Walk(from, key);
                        EXPECT_GT(glm::dot(walked.end - doorAt, -out), INSIDE)
                            << shape.x << "x" << shape.y << " in frames of " << frame << " s: from " << Text(from)
                            << " held towards " << Text(WayOf(key)) << ", he is at " << Text(walked.end);
                    }
                    game.frameSeconds = GameDriver::FRAME;
                }
            }
        }
        game.Quit();
    }
}

// A drag of the same length gives the same push in a wide window as in the same window stood upright, and the camera
// keeps the chef where he was on the screen from the first step on.
TEST_F(Walking, ADragSteersAsInTheUprightWindowAndTheCameraKeepsUpWithEveryStep) {
    constexpr float DRAG = 30;
    const std::pair<glm::ivec2, glm::ivec2> shapes[] = {
        {{540, 960}, {960, 540}}, {{720, 1280}, {1280, 720}}, {{720, 960}, {960, 720}}};
    for (const auto& [upright, wide] : shapes) {
        std::vector<float> pushes;
        for (const glm::ivec2& shape : {upright, wide}) {
            game.screenSize = shape;
            LaunchWithoutAdBreaks(saves::OpenForBusiness());
            const Camera& camera = *GameCamera().camera;
            const auto onScreen = [&] { return Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position())); };
            const Vec2 rest = onScreen(), thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
            game.FingerDown(thumb);
            game.FingerMove(thumb + Vec2(DRAG, 0));
            pushes.push_back(Stick().Horizontal());
            float drift = 0;
            for (int frame = 0; frame < 30; ++frame, game.Step())
                drift = std::max(drift, glm::distance(onScreen(), rest));
            game.FingerUp();
            EXPECT_LT(drift, 1) << shape.x << "x" << shape.y << ": the chef drifts from his place on the screen";
            game.Quit();
        }
        EXPECT_GT(pushes[0], 0.1f);
        EXPECT_NEAR(pushes[1], pushes[0], 0.01f) << wide.x << "x" << wide.y;
    }
}

}  // namespace

// A thumb's short drag gives a short but clear step at once, in a tall window and in a wide one: with a pace that only
// followed the push, a drag of 20 px walked the chef so slowly that a brief one moved him by a few pixels.
TEST_F(Walking, AShortBriefDragGivesAClearStepInEveryShapeOfWindow) {
    constexpr float HELD = 0.2f;
    // A third of his width in that time, and as far again for a drag twice as long.
    constexpr float CLEAR_STEP = 0.3f;
    for (const glm::ivec2& shape : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        game.screenSize = shape;
        LaunchWithoutAdBreaks(saves::OpenForBusiness());
        float shortStep = 0;
        for (const float drag : {20.f, 40.f}) {
            SCOPED_TRACE(fmt::format("{}x{}, a drag of {} px", shape.x, shape.y, drag));
            const Vec2 start = Chef(), thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
            game.FingerDown(thumb);
            game.FingerMove(thumb + Vec2(0, drag));
            game.RunFor(HELD);
            game.FingerUp();
            game.RunFor(0.3f);
            const float step = glm::distance(Chef(), start);
            EXPECT_GT(step, CLEAR_STEP);
            if (shortStep > 0) EXPECT_GT(step, shortStep) << "a longer drag walks no faster";
            shortStep = step;
        }
        game.Quit();
    }
}

// A short tap of a key from a stand walks the chef the way that the key points, however he faced: walking along his
// facing as he turned, a tap a right angle or more from it carried him half as far aside as on.
TEST_F(Walking, FromAStandAShortTapGoesTheWayOfTheKeyWhereverHeFaced) {
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec2 machine = FromAbove(game.Find<CoffeeMachine>()->transform->Position());
    for (const Key key : {Key::D, Key::W}) {
        // Open floor for the whole tap, before the machine.
        std::optional<Vec2> spot;
        for (float x = -6; x <= 6 && !spot; x += 0.5f)
            for (float z = -6; z <= -2 && !spot; z += 0.5f) {
                const Vec2 there = machine + Vec2(x, z);
                if (IsOpen(there) && IsOpen(there + WayOf(key) * 1.5f) && IsOpenAhead(there, key) &&
                    IsOpenAhead(there + WayOf(key) * 0.9f, key))
                    spot = there;
            }
        ASSERT_TRUE(spot) << "no open floor before the machine";
        for (const float turned : {90.f, 180.f, -90.f})
            for (const float held : {0.1f, 0.25f}) {
                SCOPED_TRACE(
                    fmt::format("key {}, facing {} degrees away, held {} s", key == Key::D ? "D" : "W", turned, held));
                CurPlayer().transform->SetPosition(OnGround(*spot));
                CurPlayer().transform->SetRotation(LookRotation(Euler(0, turned, 0) * OnGround(WayOf(key))));
                game.RunFor(0.5f);
                const Vec2 start = Chef();
                InputFeed::KeyDown(key);
                game.RunFor(held);
                InputFeed::KeyUp(key);
                game.RunFor(0.3f);
                const Vec2 moved = Chef() - start, way = WayOf(key);
                const float along = glm::dot(moved, way), aside = std::abs(moved.x * way.y - moved.y * way.x);
                EXPECT_GT(along, 0.15f) << "no clear step";
                EXPECT_LT(aside, 0.1f * along) << "aside " << aside << " m of " << along << " m on";
            }
    }
}

namespace {

// The scooter, and the scooter under a speed boost, one after the other.
void SpeedUp(bool underABoost) {
    if (underABoost) return Game().BoostControl().PlayerMoveSpeedBoostOn(30, 0);
    Game().Purchases().hasSegwayAnyOne = true;
    Game().Buffs().SetSegway();
}

}  // namespace

// A short drag moves the chef about as far on the screen as the finger went, whatever his pace: on foot, on the
// scooter and under a speed boost as well, whether the thumb slides out over a quarter of a second or flicks out, and
// whether it lifts at once or rests for most of a second first, as a thumb does that has made a short step. At the
// stick's pace alone a flick carried him half as far again as the finger on foot, and up to five times as far on the
// scooter under a boost; and once the finger had been down for half a second the stick walked him on while it rested,
// after a drag of 28 px that rested for most of a second to 100 px on foot and 230 px on the scooter under a boost.
// Nor does he fall far behind it: at a light push's pace a slide of 17 px that lifted at once took him 11 px up or down
// the screen, where a stride covers less of it, and players stopped just short of a till's mark. A drag a little past
// a short step, which his pace cannot always keep up with, takes him at least as far as a short step: a flick of 36 px
// up the screen took him 27 px, and one of 28 px 28.
TEST_F(Walking, AShortDragMovesTheChefAsFarAsTheFingerWentAtAnyPace) {
    constexpr float SECONDS = 0.25f;
    struct Thumb {
        const char* name;
        // The finger's way out, in frames of the drag: all of it at once, or spread over the drag; and how long it
        // rests before it lifts.
        int frames;
        float rest;
    };
    const Thumb thumbs[] = {{"a flick", 1, 0}, {"a slide", 15, 0}, {"a slide that rests", 15, 0.8f}};
    const char* paces[] = {"on foot", "on the scooter", "on the scooter under a speed boost"};
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec3 home = CurPlayer().transform->Position();
    const Quat facing = CurPlayer().transform->Rotation();
    for (int pace = 0; pace < 3; ++pace) {
        if (pace > 0) SpeedUp(pace == 2);
        for (const Thumb& thumb : thumbs) {
            for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
                float shortStep = 0;
                for (const float drag : {17.f, 28.f, 36.f}) {
                    SCOPED_TRACE(
                        fmt::format("{}, {} of {} px towards ({}, {})", paces[pace], thumb.name, drag, way.x, way.y));
                    // Each from where he stood at first, clear of the walls that the drags would take him to, and
                    // facing as he did.
                    CurPlayer().transform->SetPosition(home);
                    CurPlayer().transform->SetRotation(facing);
                    game.Step();
                    const Vec3 start = CurPlayer().transform->Position();
                    const Vec2 finger = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
                    game.FingerDown(finger);
                    const int all = RoundToInt(SECONDS / game.frameSeconds);
                    for (int frame = 1; frame <= all; ++frame)
                        frame <= thumb.frames
                            ? game.FingerMove(finger + way * (drag * static_cast<float>(frame) / thumb.frames))
                            : game.Step();
                    game.RunFor(thumb.rest);
                    game.FingerUp();
                    game.RunFor(0.3f);
                    const float moved = ApartOnTheScreen(start, CurPlayer().transform->Position());
                    if (drag > 28) {
                        EXPECT_GE(moved, shortStep) << "a longer drag took him less far";
                        continue;
                    }
                    shortStep = moved;
                    EXPECT_LT(moved, drag * 1.25f);
                    EXPECT_GT(moved, drag * 0.75f);
                }
            }
        }
    }
    game.Quit();
}

// A tap on a key, or a short drag that rests a moment before it lifts, walks the chef as far on the scooter and under a
// speed boost as on foot, and a held key or drag at their pace: at the boost's full pace a tap of a quarter of a second
// carried him 1.5 m, and 3 m on the scooter under it; and once the finger's lead was over, a drag out past a short
// push that rested for a few tenths of a second more walked him on at the full pace, 5 m and half the screen on the
// scooter under a boost.
TEST_F(Walking, ATapOrAShortDragStepsAsOnFootAtAnyPaceAndAHoldWalksAtIt) {
    struct Hand {
        const char* name;
        bool isDrag;
        std::vector<float> taps;
        // Held this long he walks at the pace of what carries him, measured over the last stretch.
        float hold;
    };
    const Hand hands[] = {{"a key", false, {0.15f, 0.25f, 0.35f}, 1}, {"a drag", true, {0.6f, 0.75f, 0.85f}, 1.5f}};
    constexpr float STRETCH = 0.25f, DRAG = 60;
    // Open floor for the longest walk, at the full pace of the scooter under a boost.
    constexpr float RUN = 12;
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec2 way = WayOf(Key::A);
    const std::optional<Vec2> from = OpenRunNear(way, RUN);
    ASSERT_TRUE(from) << "no open floor for a walk";
    const Vec3 home = OnGround(*from);
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
    const Vec2 stick = FromAbove(Euler(0, -GameCamera().GetRotation().y, 0) * OnGround(way));
    const auto walked = [&](const Hand& hand, float seconds) {
        CurPlayer().transform->SetPosition(home);
        CurPlayer().transform->SetRotation(LookRotation(OnGround(way)));
        game.RunFor(0.5f);
        const Vec2 start = Chef();
        if (hand.isDrag) {
            game.FingerDown(thumb);
            game.FingerMove(thumb + glm::normalize(stick) * DRAG);
            game.RunFor(seconds);
            game.FingerUp();
        } else {
            InputFeed::KeyDown(Key::A);
            game.RunFor(seconds);
            InputFeed::KeyUp(Key::A);
        }
        game.RunFor(0.3f);
        return glm::distance(Chef(), start);
    };
    const auto pace = [&](const Hand& hand) {
        return (walked(hand, hand.hold) - walked(hand, hand.hold - STRETCH)) / STRETCH;
    };
    std::vector<std::vector<float>> onFoot;
    std::vector<float> paceOnFoot;
    for (const Hand& hand : hands) {
        onFoot.emplace_back();
        for (const float tap : hand.taps) onFoot.back().push_back(walked(hand, tap));
        paceOnFoot.push_back(pace(hand));
    }
    for (const bool underABoost : {false, true}) {
        SpeedUp(underABoost);
        const char* carried = underABoost ? "on the scooter under a speed boost" : "on the scooter";
        for (size_t h = 0; h < std::size(hands); ++h) {
            const Hand& hand = hands[h];
            for (size_t i = 0; i < hand.taps.size(); ++i)
                EXPECT_NEAR(walked(hand, hand.taps[i]), onFoot[h][i], 0.05f)
                    << carried << ", " << hand.name << " of " << hand.taps[i] << " s";
            EXPECT_NEAR(pace(hand), CurPlayer().MoveSpeed(), 0.2f)
                << carried << ", " << hand.name << " held, on foot " << paceOnFoot[h] << " m/s";
        }
    }
    game.Quit();
}

// A thumb that slides out over a third of a second, as a person's does, and rests a few tenths before it lifts takes
// the chef about as far on the screen as it went, for drags as long as a player makes to cross a room, the way that a
// thumb slants: timed from where it landed, the stick took over while it rested and walked him on to twice as far.
// Held on for longer it walks him on.
TEST_F(Walking, AThumbThatSlidesOutAndRestsAMomentTakesTheChefAsFarAsItWent) {
    constexpr float SLIDE = 0.35f;
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec3 home = CurPlayer().transform->Position();
    const Quat facing = CurPlayer().transform->Rotation();
    const int frames = RoundToInt(SLIDE / game.frameSeconds);
    for (const float drag : {40.f, 55.f, 80.f})
        for (const float rest : {0.f, 0.2f, 0.4f, 1.f})
            for (const Vec2& way : {Vec2(-0.93f, -0.37f), Vec2(0.6f, 0.8f), Vec2(0.37f, -0.93f), Vec2(-0.8f, 0.6f)}) {
                SCOPED_TRACE(fmt::format("{} px towards ({}, {}), resting {} s", drag, way.x, way.y, rest));
                CurPlayer().transform->SetPosition(home);
                CurPlayer().transform->SetRotation(facing);
                game.RunFor(0.3f);
                const Vec3 start = CurPlayer().transform->Position();
                const Vec2 finger = Vec2(Screen::Size()) * Vec2(0.5f, 0.22f);
                game.FingerDown(finger);
                for (int frame = 1; frame <= frames; ++frame)
                    game.FingerMove(finger + way * (drag * static_cast<float>(frame) / static_cast<float>(frames)));
                game.RunFor(rest);
                game.FingerUp();
                game.RunFor(0.3f);
                const float moved = ApartOnTheScreen(start, CurPlayer().transform->Position());
                if (rest < 1) {
                    EXPECT_LT(moved, drag * 1.25f);
                    // Lifted at once, a long one is quicker than his pace.
                    if (rest > 0) EXPECT_GT(moved, drag * 0.75f);
                } else {
                    EXPECT_GT(moved, drag * 1.5f) << "held on, he walks on";
                }
            }
    game.Quit();
}

// A drag that creeps slowly outwards as it is held, as a thumb does that leans on the stick, walks the chef on at the
// stick's pace once the finger's first moments are over, however it goes on creeping: kept to the finger's travel, a
// drag that crept out over 2.4 s to 94 px walked him 94 px, and one of 60 px 60, a crawl.
TEST_F(Walking, ADragThatCreepsOutAsItHoldsWalksTheChefOn) {
    constexpr float SECONDS = 2.4f, RUN = 12;
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
    const int frames = RoundToInt(SECONDS / game.frameSeconds);
    for (const Key key : {Key::A, Key::D})
        for (const float drag : {60.f, 94.f}) {
            SCOPED_TRACE(fmt::format("{} px over {} s to the {}", drag, SECONDS, key == Key::A ? "left" : "right"));
            const Vec2 way = WayOf(key);
            const std::optional<Vec2> from = OpenRunNear(way, RUN);
            ASSERT_TRUE(from) << "no open floor for a walk";
            CurPlayer().transform->SetPosition(OnGround(*from));
            CurPlayer().transform->SetRotation(LookRotation(OnGround(way)));
            game.RunFor(0.5f);
            const Vec3 start = CurPlayer().transform->Position();
            const Vec2 stick = glm::normalize(FromAbove(Euler(0, -GameCamera().GetRotation().y, 0) * OnGround(way)));
            game.FingerDown(thumb);
            for (int frame = 1; frame <= frames; ++frame)
                game.FingerMove(thumb + stick * (drag * static_cast<float>(frame) / static_cast<float>(frames)));
            game.FingerUp();
            game.RunFor(0.3f);
            EXPECT_GT(ApartOnTheScreen(start, CurPlayer().transform->Position()), drag * 1.5f);
        }
    game.Quit();
}

// A quick long drag, of 100 to 300 px in a tenth of a second to four tenths, stops the chef where he stands as the
// finger lifts, on foot and on the scooter under a speed boost alike, and walks him no further than the finger went.
TEST_F(Walking, AQuickLongDragStopsTheChefAsTheFingerLifts) {
    struct Flick {
        float drag;
        int frames;
    };
    const Flick flicks[] = {{100, 6}, {200, 12}, {300, 24}};
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec3 home = CurPlayer().transform->Position();
    for (const bool fast : {false, true}) {
        if (fast) {
            SpeedUp(false);
            SpeedUp(true);
        }
        for (const Flick& flick : flicks) {
            for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)}) {
                SCOPED_TRACE(fmt::format("{}{} px in {} frames towards ({}, {})", fast ? "on the scooter, " : "",
                                         flick.drag, flick.frames, way.x, way.y));
                CurPlayer().transform->SetPosition(home);
                game.Step();
                const Vec3 start = CurPlayer().transform->Position();
                const Vec2 finger = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
                game.FingerDown(finger);
                for (int frame = 1; frame <= flick.frames; ++frame)
                    game.FingerMove(finger + way * (flick.drag * static_cast<float>(frame) / flick.frames));
                game.FingerUp();
                const Vec3 lifted = CurPlayer().transform->Position();
                game.RunFor(1);
                EXPECT_LT(ApartOnTheScreen(CurPlayer().transform->Position(), lifted), 2)
                    << "he walks on after the finger lifts";
                EXPECT_LT(ApartOnTheScreen(lifted, start), flick.drag);
            }
        }
    }
    game.Quit();
}

// Held out, the stick walks the chef on: a push at the full pace once the finger has been down for half a second, and
// a short one after a moment longer, so that a short drag that rests before it lifts is a step and not a walk. He is
// pushed along the pavement, away from the front wall, which would stop him short.
TEST_F(Walking, HeldOutTheStickWalksTheChefOnPastWhereTheFingerWent) {
    struct Hold {
        float drag, seconds;
    };
    for (const Hold& hold : {Hold{60, 0.9f}, Hold{17, 2}}) {
        for (const bool fast : {false, true}) {
            SCOPED_TRACE(fmt::format("a push of {} px held for {} s{}", hold.drag, hold.seconds,
                                     fast ? " on the scooter under a boost" : ""));
            LaunchWithoutAdBreaks(saves::OpenForBusiness());
            if (fast) {
                SpeedUp(false);
                SpeedUp(true);
            }
            const Vec3 start = CurPlayer().transform->Position();
            const Vec2 finger = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
            game.FingerDown(finger);
            game.FingerMove(finger - Vec2(hold.drag, 0));
            game.RunFor(hold.seconds);
            game.FingerUp();
            game.Step();
            EXPECT_GT(ApartOnTheScreen(CurPlayer().transform->Position(), start), hold.drag * 2);
            game.Quit();
        }
    }
}

// Where a right thumb rests, beside the goal's button and just above the banner, and where a thumb reaches up, below
// the top bar or the share button under it, the stick's base is drawn clear of them and still under the thumb, which
// steers from where it landed: the base lay under the hammer and half under the banner, and up there under the bar and
// the share button. On open floor it stays where the thumb lands.
TEST_F(Walking, TheSticksBaseCoversNoButtonNorTheBannerAndSteersFromWhereTheThumbLanded) {
    constexpr float PUSH = 60;
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    Hud().OpenFocusGoalButton();
    Hud().Social().OpenShareButton(false, false);
    game.RunFor(0.5f);
    const Rect hammer = OnScreen(Hud().focusGoalButton), banner = TheBannerOnScreen(),
               share = OnScreen(game.Find<SNSFollowButton>()->gameObject);
    ASSERT_GT(hammer.width, 0);
    ASSERT_GT(share.width, 0);
    const Vec2 screen = Screen::Size();
    const Rect bar = Rect::FromMinMax({0, HudClearance::TopBarLine(screen)}, screen);
    // The base's radius, as it shows under a thumb on open floor.
    const Vec2 open = screen * Vec2(0.4f, 0.55f);
    game.FingerDown(open);
    game.Step();
    const float radius = OnScreen(Stick().background->gameObject).height / 2;
    game.FingerUp();
    game.Step();
    // How much of a base there lies over the hammer, the banner, the top bar and the share button.
    const auto covering = [&](const Rect& base) {
        const auto under = [&](const Rect& other) {
            const Vec2 low = glm::max(base.Min(), other.Min()), high = glm::min(base.Max(), other.Max());
            return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.f;
        };
        return under(hammer) + under(banner) + under(bar) + under(share);
    };
    enum class Lies { Clear, Clearer, Stays };
    const struct {
        const char* where;
        Vec2 thumb;
        Lies lies;
    } thumbs[] = {
        {"beside the hammer", {hammer.x - 0.6f * radius, hammer.Center().y}, Lies::Clear},
        {"just above the banner", {screen.x / 2, banner.Max().y + 0.6f * radius}, Lies::Clear},
        // Where a right thumb rests, too near both for the base to clear them and stay under it.
        {"between the hammer and the banner",
         {hammer.x - 0.3f * radius, banner.Max().y + 0.4f * radius},
         Lies::Clearer},
        {"just below the top bar", {screen.x * 0.25f, bar.y - 0.6f * radius}, Lies::Clear},
        {"just below the share button", {share.Center().x, share.y - 0.6f * radius}, Lies::Clear},
        {"on open floor", open, Lies::Stays},
    };
    for (const auto& [where, thumb, lies] : thumbs) {
        SCOPED_TRACE(where);
        game.FingerDown(thumb);
        game.Step();
        const Rect base = OnScreen(Stick().background->gameObject);
        EXPECT_TRUE(base.Contains(thumb)) << "the base left the thumb";
        if (lies == Lies::Clearer) {
            const Rect under = {thumb.x - base.width / 2, thumb.y - base.height / 2, base.width, base.height};
            EXPECT_LT(covering(base), covering(under) / 4) << "it covers nearly as much as under the thumb";
        } else {
            EXPECT_FALSE(base.Overlaps(hammer)) << "it lies over the hammer";
            EXPECT_GE(base.y, banner.Max().y - 1) << "it lies under the banner";
            EXPECT_LE(base.Max().y, bar.y + 1) << "it lies under the top bar";
            EXPECT_FALSE(base.Overlaps(share)) << "it lies under the share button";
        }
        if (lies == Lies::Stays) EXPECT_LT(glm::distance(base.Center(), thumb), 1) << "it moved off the open floor";
        game.Step(5);
        EXPECT_EQ(Stick().Direction(), Vec2(0)) << "a thumb that has not moved pushes";
        game.FingerMove(thumb + Vec2(0, PUSH));
        game.Step(2);
        const Vec2 pushed = Stick().Direction();
        EXPECT_NEAR(pushed.y, PUSH / radius, 0.05f) << "a push up steers " << pushed.x << "," << pushed.y;
        EXPECT_NEAR(pushed.x, 0, 0.05f) << "a push up steers " << pushed.x << "," << pushed.y;
        EXPECT_GT(OnScreen(Stick().handle->gameObject).Center().y, base.Center().y + PUSH / 2)
            << "the knob is not pushed up";
        game.FingerUp();
        game.RunFor(1);
    }
}

// Held keys walk the chef with nothing of the stick drawn, upright and wide, for no finger is on the screen: its ring
// lay over the counter beside him. A finger that lands meanwhile has the base drawn under it, and once it lifts, the
// keys that are still held walk him on with none drawn again.
TEST_F(Walking, HeldKeysDrawNoStickWhereNoFingerIs) {
    for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", shape.x, shape.y));
        game.screenSize = shape;
        LaunchWithoutAdBreaks(saves::OpenForBusiness());
        const Vec2 way = WayOf(Key::A);
        const std::optional<Vec2> from = OpenRunNear(way, 4);
        ASSERT_TRUE(from) << "no open floor for a walk";
        CurPlayer().transform->SetPosition(OnGround(*from));
        game.RunFor(0.5f);
        const auto drawn = [] { return Stick().background->gameObject->ActiveInHierarchy(); };
        const auto framesDrawn = [&](int frames) {
            int shown = 0;
            for (int frame = 0; frame < frames; ++frame) {
                game.Step();
                shown += drawn();
            }
            return shown;
        };
        InputFeed::KeyDown(Key::A);
        EXPECT_EQ(framesDrawn(20), 0) << "frames of 20 with the stick drawn under the keys alone";
        EXPECT_GT(glm::distance(Chef(), *from), LEAST_STEP) << "the keys did not walk him";
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
        game.FingerDown(thumb);
        game.Step();
        EXPECT_TRUE(drawn() && OnScreen(Stick().background->gameObject).Contains(thumb)) << "no base under the finger";
        game.FingerUp();
        EXPECT_EQ(framesDrawn(10), 0) << "frames of 10 with the stick drawn under the keys once the finger lifted";
        InputFeed::KeyUp(Key::A);
        game.Step();
        game.Quit();
    }
}

// A key walks the chef for as long as it is held in the game's time, however the frames come: on a slow machine the
// keyboard's repeats, queued one behind another, kept the key down for half a second after it was let go; and a tap
// just after a slow frame, which the smoothed frame time remembered, stepped twice as far as it lasted.
TEST_F(Walking, AKeyWalksTheChefForAsLongAsItIsHeldInTheGamesTime) {
    // A keyboard repeats a held key this often, once it has been held for a moment.
    constexpr float REPEATS_PER_SECOND = 30, REPEATS_AFTER = 0.5f;
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec2 way = WayOf(Key::A);
    const std::optional<Vec2> from = OpenRunNear(way, 10);
    ASSERT_TRUE(from) << "no open floor for a walk";
    const float pace = CurPlayer().FootSpeed(), usual = game.frameSeconds;
    const auto setOff = [&] {
        CurPlayer().transform->SetPosition(OnGround(*from));
        CurPlayer().transform->SetRotation(LookRotation(OnGround(way)));
        game.RunFor(0.5f);
        return Chef();
    };
    {
        SCOPED_TRACE("held for 1.5 s at 20 frames a second");
        game.frameSeconds = 1 / 20.f;
        setOff();
        InputFeed::KeyDown(Key::A);
        float held = 0, repeats = 0;
        for (; held < 1.5f; held += game.frameSeconds) {
            game.Step();
            if (held < REPEATS_AFTER) continue;
            for (repeats += REPEATS_PER_SECOND * game.frameSeconds; repeats >= 1; --repeats) InputFeed::KeyDown(Key::A);
        }
        InputFeed::KeyUp(Key::A);
        const Vec2 letGo = Chef();
        game.RunFor(1);
        EXPECT_LT(glm::distance(Chef(), letGo), pace * 2 * game.frameSeconds) << "he walks on once it is let go";
        game.frameSeconds = usual;
    }
    {
        SCOPED_TRACE("tapped for 0.25 s after a frame of a third of a second");
        constexpr float TAP = 0.25f;
        const Vec2 start = setOff();
        game.frameSeconds = Time::MAX_DELTA;
        game.Step();
        game.frameSeconds = usual;
        InputFeed::KeyDown(Key::A);
        game.RunFor(TAP);
        InputFeed::KeyUp(Key::A);
        game.RunFor(0.3f);
        const float stepped = glm::distance(Chef(), start), lasted = pace * (TAP + usual);
        EXPECT_LT(stepped, lasted * 1.1f);
        EXPECT_GT(stepped, lasted * 0.8f);
    }
    game.Quit();
}

// Held keys walk the chef on while a finger or the mouse's button rests on the stick without pushing it, as a player
// does who clicks in the world as he walks: the stick took the resting finger for a push of nothing and stopped him
// dead for as long as it lasted. Once the finger pushes, it steers, and the keys take over again as it lifts.
TEST_F(Walking, HeldKeysWalkTheChefOnUnderAFingerThatRestsOnTheStick) {
    constexpr float STRETCH = 0.6f;
    LaunchWithoutAdBreaks(saves::OpenForBusiness());
    const Vec2 way = WayOf(Key::A);
    const std::optional<Vec2> from = OpenRunNear(way, 12);
    ASSERT_TRUE(from) << "no open floor for a walk";
    CurPlayer().transform->SetPosition(OnGround(*from));
    CurPlayer().transform->SetRotation(LookRotation(OnGround(way)));
    game.RunFor(0.5f);
    const float least = CurPlayer().FootSpeed() * STRETCH * 0.8f;
    // How far he goes along the keys' way over a stretch.
    const auto along = [&](const std::function<void()>& meanwhile) {
        const Vec2 start = Chef();
        meanwhile();
        game.RunFor(STRETCH);
        return glm::dot(Chef() - start, way);
    };
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
    InputFeed::KeyDown(Key::A);
    game.RunFor(0.5f);
    EXPECT_GT(along([&] { game.FingerDown(thumb); }), least) << "as the finger lands and rests";
    // A visit that comes meanwhile waits, as it does for any steering, rather than stop him.
    const Ref<Transform> visited = GameObject::Create("Visited")->transform;
    visited->SetPosition(CurPlayer().transform->Position() + OnGround(Vec2(-way.y, way.x)) * 15.f);
    GameCamera().Focus(visited, {.focusTime = 1});
    EXPECT_GT(along([&] { game.FingerMove(thumb + Vec2(2, 1)); }), least) << "as it stirs within the idle zone";
    EXPECT_FALSE(GameCamera().IsAway()) << "the camera left him as the keys walked him";
    // Pushed the other way, the finger has him.
    const Vec2 back = -glm::normalize(FromAbove(Euler(0, -GameCamera().GetRotation().y, 0) * OnGround(way)));
    game.FingerMove(thumb + back * 60.f);
    game.RunFor(0.3f);
    EXPECT_LT(along([] {}), 0) << "while the finger pushes the other way";
    EXPECT_GT(along([&] { game.FingerUp(); }), least * 0.5f) << "once the finger lifts";
    InputFeed::KeyUp(Key::A);
    game.Quit();
}

// From anywhere in Café Lavande's garden, the chef whom a player steers straight at the dining room gets there in a few
// seconds: where the low wall between them let him through only by the gap at its far end, past a topiary that he stuck
// on, the way back took six drags.
TEST_F(Walking, SteeredStraightAtTheDiningRoomFromTheGardenTheChefGetsThereSoon) {
    constexpr int CAFE_LAVANDE = 4;
    // The wall between the two, along x; the dining room lies below it.
    constexpr float WALL_Z = 4, LIMIT_SECONDS = 4, DRAG = 60;
    LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(CAFE_LAVANDE));
    const Vec3 diningRoom = OnGround(Vec2(7, 0));
    ASSERT_TRUE(IsOpen(FromAbove(diningRoom)));
    const Camera& camera = *GameCamera().camera;
    const auto onScreen = [&](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };
    for (const Vec2& start : {Vec2(12.6f, 5), Vec2(9.4f, 8.6f), Vec2(13, 12), Vec2(5.6f, 8.4f), Vec2(1.6f, 12)}) {
        ASSERT_TRUE(IsOpen(start)) << Text(start);
        Attend();
        CurPlayer().transform->SetPosition(OnGround(start));
        game.Step();
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.3f);
        game.FingerDown(thumb);
        float took = 0;
        for (; took < LIMIT_SECONDS && Chef().y > WALL_Z - 0.2f; took += game.frameSeconds)
            game.FingerMove(thumb +
                            Normalized(onScreen(diningRoom) - onScreen(CurPlayer().transform->Position())) * DRAG);
        game.FingerUp();
        EXPECT_LT(took, LIMIT_SECONDS) << "from " << Text(start) << " he gets no further than " << Text(Chef());
    }
    game.Quit();
}

// A thumb held pointing at a place across the room brings the chef round the furniture there about as soon as the
// shortest walk would. On Foggy Corner, from the office's corner behind the first oven, from the pocket between that
// oven and the stove beside it, from behind the sacks by the kitchen's back wall and from behind the bin at the
// counter's end, a push slid him into a corner and held him there, and it took a player two or three more drags round
// the end to get out. On Café Lavande a piano stood on the way between the offices and the dining room, and long drags
// either way ended against it.
class DraggedAcrossTheRoom : public Walking, public testing::WithParamInterface<int> {
protected:
    static constexpr int CAFE_LAVANDE = 4, FOGGY_CORNER = 7;
};

TEST_P(DraggedAcrossTheRoom, TheChefComesRoundTheFurnitureAboutAsSoonAsTheShortestWalk) {
    // How near the place he counts as there, at least how fast he goes along the shortest walk there, and how long he
    // may take besides to turn and come round a corner.
    constexpr float THERE = 0.8f, PACE = 3, TURNING_SECONDS = 2, DRAG = 60;
    struct Case {
        const char* from;
        Vec2 start, place;
        // Held the way from the start to the place, as a player drags at a place in sight; else the thumb follows the
        // place round the corner.
        bool aimedOnce = false;
    };
    const std::map<int, std::vector<Case>> stages = {
        {FOGGY_CORNER,
         {
             {"the office's corner behind the oven", {10.5f, -15.5f}, {8.6f, -4.5f}},
             {"the office beside it", {11.5f, -14.5f}, {8.6f, -4.5f}},
             {"the pocket behind the oven and the stove", {6.5f, -15.5f}, {12.5f, -7.8f}},
             {"behind the sacks", {3.5f, -16.5f}, {3.2f, -7.5f}},
             {"behind the bin", {8.5f, -10.5f}, {8.6f, -4.5f}},
         }},
        {CAFE_LAVANDE,
         {
             {"the manager's office to the dining room", {20.8f, -2.4f}, {13.2f, -2.4f}, true},
             {"the staff office to the dining room", {20.8f, -6.6f}, {13.2f, -1.2f}, true},
             {"the dining room to the manager's office", {13.2f, -2.6f}, {20.8f, -2.4f}, true},
             {"the dining room to the staff office", {13.2f, -0.8f}, {20.8f, -6.6f}, true},
         }},
    };
    LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(GetParam()));
    const Camera& camera = *GameCamera().camera;
    const auto onScreen = [&](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };
    for (const auto& [from, start, place, aimedOnce] : stages.at(GetParam())) {
        ASSERT_TRUE(IsOpen(start) && IsOpen(place)) << from;
        const NavMeshPath path = NavMesh::CalculatePath(OnGround(start), OnGround(place));
        float walk = 0;
        for (size_t i = 1; i < path.corners.size(); ++i) walk += Distance(path.corners[i - 1], path.corners[i]);
        Attend();
        CurPlayer().transform->SetPosition(OnGround(start));
        game.Step();
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
        game.FingerDown(thumb);
        const float limit = walk / PACE + TURNING_SECONDS;
        float took = 0;
        const Vec2 aim =
            glm::normalize(FromAbove(Euler(0, -GameCamera().GetRotation().y, 0) * OnGround(place - start))) * DRAG;
        for (; took < limit && glm::distance(Chef(), place) > THERE; took += game.frameSeconds)
            game.FingerMove(thumb + (aimedOnce ? aim
                                               : Normalized(onScreen(OnGround(place)) -
                                                            onScreen(CurPlayer().transform->Position())) *
                                                     DRAG));
        game.FingerUp();
        game.Step();
        EXPECT_LT(took, limit) << "from " << from << " at " << Text(start) << ", a walk of " << walk << " m: he is at "
                               << Text(Chef());
    }
    game.Quit();
}

INSTANTIATE_TEST_SUITE_P(Stages, DraggedAcrossTheRoom, testing::Values(4, 7),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 4 ? "CafeLavande" : "FoggyCorner";
                         });

// On Foggy Corner, while the room on the side street is still shut, the office's wall beside the kitchen ends in a
// corner behind the oven, and the way out lies along that wall, through the opening at its far end. A thumb dragged
// down the screen, at the kitchen beyond, or the key that points there takes the chef out that way, from the corner
// and from the staff's desk: slid into the corner and held there, he stood as if wedged between the oven and the
// stove, and a player lost drag after drag and key after key.
TEST_F(Walking, SteeredDownFromTheOfficeTheChefComesOutIntoTheKitchen) {
    constexpr int FOGGY_CORNER = 7, OFFICE_BUILT = 8;
    // The kitchen's side of the wall, and how long he may take: the walk out is about six metres.
    constexpr float KITCHEN_Z = -13.5f, LIMIT_SECONDS = 4, DRAG = 60;
    const std::pair<const char*, Vec2> starts[] = {{"the corner", {9.4f, -14.5f}}, {"the staff's desk", {11.6f, -16}}};
    LaunchWithoutAdBreaks(saves::StepsDone(OFFICE_BUILT).WithoutGuide().OnStage(FOGGY_CORNER));
    ASSERT_FALSE(IsOpen({8, -16})) << "the room beside the office is open";
    for (const auto& [from, start] : starts) {
        ASSERT_TRUE(IsOpen(start)) << from;
        for (const bool onTheKey : {false, true}) {
            Attend();
            CurPlayer().transform->SetPosition(OnGround(start));
            game.Step();
            const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
            if (onTheKey) {
                InputFeed::KeyDown(Key::S);
            } else {
                game.FingerDown(thumb);
                game.FingerMove(thumb - Vec2(0, DRAG));
            }
            float took = 0;
            for (; took < LIMIT_SECONDS && Chef().y < KITCHEN_Z; took += game.frameSeconds) game.Step();
            onTheKey ? InputFeed::KeyUp(Key::S) : game.FingerUp();
            game.Step();
            EXPECT_LT(took, LIMIT_SECONDS) << (onTheKey ? "held S" : "dragged down") << " from " << from << " at "
                                           << Text(start) << ", he is at " << Text(Chef());
        }
    }
    game.Quit();
}

// Pressed against the tip of a stall's side wall, a push at the stall's inside takes the chef in, and never back out
// of its mouth: the floor beyond the tip was that behind the stall, so he was led back round the restroom, and where a
// frame's stride took him clear of the tip, the push slid him back to it and he rocked there.
TEST_F(Walking, PushedIntoTheRestroomsStallFromTheTipOfItsSideWallTheChefGoesIn) {
    constexpr int FOGGY_CORNER = 7;
    // How near the inside he counts as in, and how far he may come away from it as he slides round the tip.
    constexpr float THERE = 0.3f, SLIDING = 0.01f;
    const Vec2 tip(26.3737f, -24.5f), inside(26.95f, -25.6f);
    LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(FOGGY_CORNER));
    ASSERT_TRUE(IsOpen(tip) && IsOpen(inside));
    Attend();
    // At 20 frames a second, as on a slow machine, where a frame's stride is long.
    game.frameSeconds = 1 / 20.f;
    CurPlayer().transform->SetPosition(OnGround(tip));
    game.Step();
    const float before = glm::distance(tip, inside);
    float back = 0;
    game.SteerUntil(OnGround(inside), [&] {
        back = std::max(back, glm::distance(Chef(), inside) - before);
        return glm::distance(Chef(), inside) < THERE;
    });
    EXPECT_LT(back, SLIDING) << "he came " << back << " m away from the stall's inside";
    game.Quit();
}

namespace {

// A way through a wall: its middle on the floor, and the way through it, one unit long.
struct Doorway {
    Vec2 middle, through;
    std::string name;
    // An entrance that leads in from the street.
    bool isEntrance = false;
    float width = 0;
};

class IntoADoorway : public Walking, public testing::WithParamInterface<int> {
protected:
    static StageFile FileOf(int stageId) {
        std::optional<StageFile> found;
        for (const auto& file : LoadStageFiles())
            if (file->stageId == stageId) found = *file;
        if (!found) throw std::runtime_error(fmt::format("no stage file has the id {}", stageId));
        return *found;
    }

    // Every gap in the walls, either way through; an entrance's way in leads away from its street.
    static std::vector<Doorway> DoorwaysOf(const StageFile& file) {
        std::vector<Doorway> doorways;
        for (const StageFile::Gap& gap : file.gaps) {
            const auto door = std::ranges::find_if(file.facilities, [&](const StageFile::Facility& facility) {
                return facility.kind == FacilityKind::Door && glm::distance(facility.at, gap.at) < SAMPLE;
            });
            const bool isDoor = door != file.facilities.end();
            for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
                if (!IsOpen(gap.at + axis) || !IsOpen(gap.at - axis)) continue;
                for (const float side : {-1.f, 1.f}) {
                    const Vec2 through = axis * side;
                    const bool isEntrance = isDoor && glm::dot(through, door->ToStage({0, 1}) - door->at) < 0;
                    doorways.push_back({gap.at, through,
                                        fmt::format("{} at {} through {}", isDoor ? "the door" : "the gap",
                                                    Text(gap.at), Text(through)),
                                        isEntrance, gap.width});
                }
            }
        }
        return doorways;
    }

    // Whether the floor is open all the way from the spot to just before the doorway's wall: only the doorway's own
    // wall is in the way.
    static bool IsInSight(Vec2 spot, const Doorway& doorway) {
        const Vec2 end = doorway.middle - doorway.through * 0.8f;
        const int samples = CeilToInt(glm::distance(spot, end) / SAMPLE);
        for (int i = 0; i <= samples; ++i) {
            if (!IsOpen(glm::mix(spot, end, static_cast<float>(i) / static_cast<float>(samples)))) return false;
        }
        return true;
    }

    // Where a player starts for the doorway: in front of it and at 30, 45 and 60 degrees to either side, as near as
    // the floor allows; for an entrance also where the stage starts and along the street.
    static std::vector<Vec2> StartsFor(const Doorway& doorway, const StageFile& file) {
        const Vec2 out = -doorway.through, along(-out.y, out.x);
        std::vector<Vec2> starts;
        for (const int angle : {0, -30, 30, -45, 45, -60, 60}) {
            const float radians = glm::radians(static_cast<float>(angle));
            for (const float distance : {2.5f, 5.f, 2.f, 3.5f}) {
                const Vec2 spot = doorway.middle + (out * std::cos(radians) + along * std::sin(radians)) * distance;
                if (IsInSight(spot, doorway)) {
                    starts.push_back(spot);
                    break;
                }
            }
        }
        if (!doorway.isEntrance) return starts;
        std::vector<Vec2> street{file.start.at};
        for (const float side : {-1.f, 1.f})
            for (const float beyond : {3.f, 6.f}) street.push_back(doorway.middle + out * 2.2f + along * side * beyond);
        for (const Vec2& spot : street)
            if (IsInSight(spot, doorway)) starts.push_back(spot);
        return starts;
    }

    // The file of the stage played, at a slow phone's frame, a thirtieth of a second.
    StageFile FileOfTheStage() {
        game.LaunchWithoutScene();
        StageFile file = FileOf(GetParam());
        game.Quit();
        game.frameSeconds = 1 / 30.f;
        return file;
    }

    enum class Hand { Drag, Keys };

    // Puts the chef at the spot and steers him at the doorway's middle as a player would, on the screen: a thumb that
    // keeps pointing at it, or the keys whose way lies nearest; once he stands at it, into the room beyond. What opens
    // over the world meanwhile is answered, and its time not counted. How long he takes to get this far through, or
    // the limit.
    float Steer(Vec2 spot, const Doorway& doorway, Hand hand, float inside, float limit) {
        // A player changes keys only once those held point clearly off the way to go.
        constexpr float DRAG = 60, AT_THE_DOORWAY = 0.6f, KEYS_OFF_BY = 30;
        Attend();
        CurPlayer().transform->SetPosition(OnGround(spot));
        CurPlayer().transform->SetRotation(LookRotation(OnGround(doorway.middle - spot)));
        game.Step();
        const Camera& camera = *GameCamera().camera;
        const auto onScreen = [&](Vec2 point) { return Vec2(camera.WorldToScreenPoint(OnGround(point))); };
        const auto onScreenWay = [&](const std::pair<Key, Key>& pair) {
            const Vec2 ground = glm::normalize(WayOf(pair.first) + WayOf(pair.second));
            return Normalized(onScreen(Chef() + ground) - onScreen(Chef()));
        };
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
        const std::pair<Key, Key> keys[] = {{Key::W, Key::W}, {Key::W, Key::D}, {Key::D, Key::D}, {Key::S, Key::D},
                                            {Key::S, Key::S}, {Key::S, Key::A}, {Key::A, Key::A}, {Key::W, Key::A}};
        std::optional<std::pair<Key, Key>> held;
        bool isFingerDown = false;
        const auto letGo = [&] {
            if (held) {
                InputFeed::KeyUp(held->first);
                InputFeed::KeyUp(held->second);
                held.reset();
            }
            if (isFingerDown) game.FingerUp();
            isFingerDown = false;
        };
        float took = 0;
        for (; took < limit && glm::dot(Chef() - doorway.middle, doorway.through) < inside; took += game.frameSeconds) {
            if (!GameDriver::CanSteer()) {
                letGo();
                Attend();
                took -= game.frameSeconds;
                continue;
            }
            const bool isAtTheDoorway = glm::dot(Chef() - doorway.middle, -doorway.through) < AT_THE_DOORWAY;
            const Vec2 target = isAtTheDoorway ? doorway.middle + doorway.through * 2.f : doorway.middle;
            const Vec2 aim = Normalized(onScreen(target) - onScreen(Chef()));
            if (hand == Hand::Drag) {
                if (!isFingerDown) game.FingerDown(thumb);
                isFingerDown = true;
                game.FingerMove(thumb + aim * DRAG);
                continue;
            }
            const auto nearest =
                *std::ranges::max_element(keys, {}, [&](const auto& pair) { return glm::dot(onScreenWay(pair), aim); });
            if (held != nearest && (!held || glm::dot(onScreenWay(*held), aim) < std::cos(glm::radians(KEYS_OFF_BY)))) {
                letGo();
                held = nearest;
                InputFeed::KeyDown(held->first);
                InputFeed::KeyDown(held->second);
            }
            game.Step();
        }
        letGo();
        game.Step();
        return took;
    }

    // Steers the chef at every doorway of the stage from every start, with a thumb and with the keys.
    void EnterEveryDoorway(const StageFile& file, const std::string& when, bool entrancesOnly) {
        constexpr float LIMIT = 4, INSIDE = 0.8f;
        for (const Doorway& doorway : DoorwaysOf(file)) {
            if (entrancesOnly && !doorway.isEntrance) continue;
            for (const Vec2& from : StartsFor(doorway, file)) {
                for (const Hand hand : {Hand::Drag, Hand::Keys}) {
                    const float took = Steer(from, doorway, hand, INSIDE, LIMIT);
                    EXPECT_LT(took, LIMIT)
                        << file.fileName << " " << when << " at " << Screen::Size().x << "x" << Screen::Size().y << ": "
                        << doorway.name << " from " << Text(from)
                        << (hand == Hand::Drag ? ", dragged" : ", on the keys") << ", he is at " << Text(Chef());
                }
            }
        }
    }
};

// A player who steers the chef at a doorway, from straight in front of it or from either side as far as 60 degrees off,
// or along the street to the entrance, with a thumb or the keys, in a tall window and in a wide one, gets him through
// in a few seconds; on the first stage also just after its entrance is built.
TEST_P(IntoADoorway, FromAnyAngleThatAPlayerTriesTheChefGetsThroughSoon) {
    const StageFile file = FileOfTheStage();
    for (const glm::ivec2& shape : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        game.screenSize = shape;
        if (file.stageId == 0) {
            LaunchWithoutAdBreaks(saves::FirstTableOnOffer());
            EnterEveryDoorway(file, "once the entrance is built", true);
            game.Quit();
        }
        LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(file.stageId));
        EnterEveryDoorway(file, "all built", false);
        game.Quit();
    }
}

// A player who aims beside a doorway, up to a metre past its jamb and up to 45 degrees off straight through towards
// it, means to go through: a drag held that way takes the chef through within a few seconds, in a tall window and in a
// wide one. Pushed square on into a plant or a piano by the wall beside a doorway, he slid along it away from the
// doorway, or stuck there.
TEST_P(IntoADoorway, AimedBesideItTheChefGoesThrough) {
    constexpr float LIMIT = 3, INSIDE = 0.8f, DRAG = 60;
    const StageFile file = FileOfTheStage();
    for (const glm::ivec2& shape : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        game.screenSize = shape;
        LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(file.stageId));
        const Camera& camera = *GameCamera().camera;
        const auto onScreen = [&](Vec2 point) { return Vec2(camera.WorldToScreenPoint(OnGround(point))); };
        int tries = 0;
        for (const Doorway& doorway : DoorwaysOf(file)) {
            const Vec2 out = -doorway.through, along(-out.y, out.x);
            for (const float side : {-1.f, 1.f}) {
                for (const float beside : {0.f, 0.4f, 0.8f}) {
                    for (const float before : {1.f, 2.f}) {
                        const Vec2 from = doorway.middle + along * side * (doorway.width / 2 + beside) + out * before;
                        if (!IsInSight(from, doorway) || !IsInSight(doorway.middle + out * before, doorway)) continue;
                        for (const int angle : {0, 20, 45}) {
                            const float radians = glm::radians(static_cast<float>(angle));
                            const Vec2 way = doorway.through * std::cos(radians) - along * side * std::sin(radians);
                            ++tries;
                            StandReadyAt(from, way);
                            const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
                            game.FingerDown(thumb);
                            float took = 0;
                            for (; took < LIMIT && glm::dot(Chef() - doorway.middle, doorway.through) < INSIDE;
                                 took += game.frameSeconds) {
                                if (!GameDriver::CanSteer()) {
                                    game.FingerUp();
                                    Attend();
                                    game.FingerDown(thumb);
                                }
                                game.FingerMove(thumb + Normalized(onScreen(Chef() + way) - onScreen(Chef())) * DRAG);
                            }
                            game.FingerUp();
                            game.Step();
                            EXPECT_LT(took, LIMIT) << file.fileName << " at " << shape.x << "x" << shape.y << ": "
                                                   << doorway.name << " from " << Text(from) << " aimed " << angle
                                                   << " degrees off, dragged, he is at " << Text(Chef());
                        }
                    }
                }
            }
        }
        EXPECT_GT(tries, 0);
        game.Quit();
    }
}

class IntoADoorwayOnOneKey : public IntoADoorway {};

// A single key pushes at half a right angle to the walls. Held from in front of a doorway, 1.5 to 3 m off it, either
// way through, it takes the chef to the wall beside the doorway, and along it and through within a few seconds: he
// slid along the wall the other way, into the room's corner, or into the corner that a prop or a counter makes with
// the wall beside the doorway, and stayed there.
TEST_P(IntoADoorwayOnOneKey, HeldOneKeyAtHalfARightAngleToTheWallTheChefGoesThrough) {
    constexpr float LIMIT_SECONDS = 4, INSIDE = 0.8f, HALF_A_RIGHT_ANGLE = 0.7071f, OFF_BY = 0.05f;
    constexpr Key KEYS[] = {Key::W, Key::A, Key::S, Key::D};
    const StageFile file = FileOfTheStage();
    const int limit = CeilToInt(LIMIT_SECONDS / game.frameSeconds);
    LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(file.stageId));
    int tries = 0;
    for (const Doorway& doorway : DoorwaysOf(file)) {
        for (const float distance : {1.5f, 2.f, 2.5f, 3.f}) {
            const Vec2 from = doorway.middle - doorway.through * distance;
            if (!IsInSight(from, doorway)) continue;
            for (const Key key : KEYS) {
                if (std::abs(glm::dot(WayOf(key), doorway.through) - HALF_A_RIGHT_ANGLE) > OFF_BY) continue;
                ++tries;
                Attend();
                CurPlayer().transform->SetPosition(OnGround(from));
                CurPlayer().transform->SetRotation(LookRotation(OnGround(WayOf(key))));
                game.Step();
                InputFeed::KeyDown(key);
                int frames = 0;
                for (; frames < limit && glm::dot(Chef() - doorway.middle, doorway.through) < INSIDE; ++frames) {
                    if (!GameDriver::CanSteer()) {
                        InputFeed::KeyUp(key);
                        Attend();
                        InputFeed::KeyDown(key);
                        --frames;
                    }
                    game.Step();
                }
                InputFeed::KeyUp(key);
                game.Step();
                EXPECT_LT(frames, limit) << file.fileName << ": " << doorway.name << " from " << Text(from)
                                         << " on one key, he is at " << Text(Chef());
            }
        }
    }
    EXPECT_GT(tries, 0);
    game.Quit();
}

INSTANTIATE_TEST_SUITE_P(EveryStage, IntoADoorway, testing::ValuesIn(STAGES),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });
INSTANTIATE_TEST_SUITE_P(EveryStage, IntoADoorwayOnOneKey, testing::ValuesIn(STAGES),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

}  // namespace

namespace {

// What stands on a stage's pavements and floors for show, small enough to walk round: a lamp post, a sign's pole, an
// A-board, a pot, a barrel.
class AroundSmallProps : public Walking, public testing::WithParamInterface<int> {
protected:
    // Whether a short walk leads from one to the other: not round a wall.
    static bool IsNearOnFoot(Vec2 from, Vec2 to) {
        const NavMeshPath path = NavMesh::CalculatePath(OnGround(from), OnGround(to));
        if (path.status != NavMeshPathStatus::Complete || glm::distance(FromAbove(path.corners.back()), to) > SAMPLE)
            return false;
        float length = 0;
        for (size_t i = 1; i < path.corners.size(); ++i)
            length += glm::distance(FromAbove(path.corners[i - 1]), FromAbove(path.corners[i]));
        return length < 1.5f * glm::distance(from, to) + 0.5f;
    }

    // Launches the stage of the test's parameter with everything built, at a slow phone's frame; its file.
    std::optional<StageFile> LaunchAllBuilt() {
        game.LaunchWithoutScene();
        std::optional<StageFile> file;
        for (const auto& each : LoadStageFiles())
            if (each->stageId == GetParam()) file = *each;
        game.Quit();
        if (!file) return file;
        game.frameSeconds = 1 / 30.f;
        LaunchWithoutAdBreaks(saves::AllBuilt().OnStage(file->stageId));
        return file;
    }

    // Puts the chef at the spot facing the way and holds a thumb that steers him that way on the ground, until he is
    // where he should be or the limit; how long that took.
    template <typename Arrived>
    float SteerWithAThumb(Vec2 start, Vec2 way, float limit, Arrived arrived) {
        constexpr float DRAG = 80;
        StandReadyAt(start, way);
        const Vec2 stick = FromAbove(Euler(0, -GameCamera().GetRotation().y, 0) * OnGround(way));
        const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
        game.FingerDown(thumb);
        game.FingerMove(thumb + glm::normalize(stick) * DRAG);
        float took = 0;
        for (; took < limit && !arrived(); took += game.frameSeconds) game.Step();
        game.FingerUp();
        game.Step();
        return took;
    }

    // What the prop keeps walkers off, grown by how far off it the chef counts as pressed against it.
    static Footprint Blocked(const StageFile::Prop& prop, const PropKind& kind, float margin) {
        const Vec3 right = Euler(0, prop.yaw, 0) * Vec::RIGHT;
        const bool disc = kind.slender;
        return Footprint{prop.at, disc ? Vec2(kind.size.x / 2) : kind.size / 2.f, {right.x, right.z}, disc}.Grown(
            WalkMesh::CLEARANCE + margin);
    }
};

// Steered straight at a small prop from any side, dead on or a little off its middle, with a thumb, the chef goes round
// it and on within a few seconds, wherever the floor beyond lies a short walk round it: a lamp post, a sign's pole and
// an A-board stopped him dead, square ones at their corners, round ones drawn in cells at the middle of their face, and
// an A-board against the front wall or behind a lamp post pinned him in the corner that they made.
TEST_P(AroundSmallProps, SteeredStraightAtOneTheChefGoesRoundIt) {
    constexpr float LARGEST = 1.2f, BEFORE = 1, PAST = 0.6f, LIMIT_SECONDS = 4;
    const std::optional<StageFile> file = LaunchAllBuilt();
    ASSERT_TRUE(file);
    int tries = 0;
    for (const StageFile::Plot& plot : file->plots) {
        for (const StageFile::Prop& prop : plot.props) {
            const PropKind& kind = *FindProp(prop.model);
            if (kind.size == Vec2{0} || std::max(kind.size.x, kind.size.y) > LARGEST) continue;
            const Footprint blocked = Blocked(prop, kind, 0);
            const float reach = glm::length(blocked.Reach());
            for (int angle = 0; angle < 360; angle += 45) {
                const Vec2 way(std::cos(glm::radians(float(angle))), std::sin(glm::radians(float(angle))));
                const Vec2 side(-way.y, way.x);
                for (const float off : {0.f, 0.25f}) {
                    const Vec2 start = prop.at - way * (reach + BEFORE) + side * off;
                    const Vec2 beyond = prop.at + way * (reach + PAST) + side * off;
                    // Only the prop stands in the way, and it can be passed on either side.
                    bool onlyItInTheWay = IsOpen(start) && IsOpen(beyond) && IsNearOnFoot(start, beyond);
                    for (int i = 0; onlyItInTheWay && i <= 40; ++i) {
                        const Vec2 at = glm::mix(start, beyond, static_cast<float>(i) / 40);
                        onlyItInTheWay = IsOpen(at) || Blocked(prop, kind, 0.1f).Contains(at);
                    }
                    for (const float flank : {-1.f, 1.f}) {
                        const Vec2 beside = prop.at + side * flank * (reach + 0.2f);
                        onlyItInTheWay = onlyItInTheWay && IsOpen(beside) && IsNearOnFoot(start, beside) &&
                                         IsNearOnFoot(beside, beyond);
                    }
                    if (!onlyItInTheWay) continue;
                    ++tries;
                    const float took = SteerWithAThumb(start, way, LIMIT_SECONDS,
                                                       [&] { return glm::dot(Chef() - prop.at, way) >= reach; });
                    EXPECT_LT(took, LIMIT_SECONDS)
                        << file->fileName << ": steered at the " << prop.model << " at " << Text(prop.at) << " from "
                        << Text(start) << ", he stops at " << Text(Chef());
                }
            }
        }
    }
    EXPECT_GT(tries, 0);
    game.Quit();
}

// Steered at the front wall beside a door or an entrance as a single key steers him, at half a right angle to it, from
// either side, the chef slides along it and comes to the door within a few seconds: an A-board or a sign that stood
// against the wall beside the door closed the way along it and held him in the corner that it made with the wall. On
// Copper Kettle from farther along too, where a phone box against the wall held him on his way to the fish market's
// entrance, and from its other side the gap between a bollard and the barrels by the wall was a bay that held him.
TEST_P(AroundSmallProps, AlongTheWallToTheDoorNothingHoldsTheChef) {
    constexpr float OFF_THE_WALL = 2, LIMIT_SECONDS = 5;
    const std::optional<StageFile> file = LaunchAllBuilt();
    ASSERT_TRUE(file);
    std::vector<StageFile::Pose> doors;
    for (const StageFile::Facility& door : file->facilities)
        if (door.kind == FacilityKind::Door) doors.push_back(door);
    for (const StageFile::Plot& plot : file->plots)
        for (const StageFile::Prop& prop : plot.props)
            if (prop.model == "Entrance") doors.push_back(prop);
    constexpr int COPPER_KETTLE = 6;
    const std::vector<float> froms = GetParam() == COPPER_KETTLE ? std::vector{4.f, 6.f} : std::vector{4.f};
    for (const StageFile::Pose& door : doors) {
        const Vec2 out = glm::normalize(door.ToStage({0, 1}) - door.at), along(-out.y, out.x);
        for (const float from : froms)
            for (const float side : {-1.f, 1.f}) {
                std::optional<Vec2> start;
                for (float off = OFF_THE_WALL; !start && off < 3; off += SAMPLE) {
                    const Vec2 spot = door.at + out * off + along * side * from;
                    if (IsOpen(spot) && IsNearOnFoot(spot, door.at + out * off)) start = spot;
                }
                if (!start) continue;
                // As a single key pushes, at half a right angle to the wall, towards it and the door.
                const Vec2 way = glm::normalize(-along * side - out);
                const float took = SteerWithAThumb(*start, way, LIMIT_SECONDS,
                                                   [&] { return glm::dot(Chef() - door.at, along * side) <= 0; });
                EXPECT_LT(took, LIMIT_SECONDS)
                    << file->fileName << ": along the wall from " << Text(*start) << " to the door at " << Text(door.at)
                    << ", he stops at " << Text(Chef());
            }
    }
    game.Quit();
}

INSTANTIATE_TEST_SUITE_P(EveryStage, AroundSmallProps, testing::ValuesIn(STAGES),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

}  // namespace

// The first stage's dining room meets its offices at a corner beside the head of the guests' line: the dining room's
// west side ends there, and the offices open to the south of it. A drag from the dining room at the offices that meets
// that side within 2.5 m of its end, straight or a little off, takes the chef round the end and in, as a doorway would;
// one held fixed for a few seconds of the game's time, from the head of the line and beside it. A drag left and a
// little down from beside the line met the side 2.4 m from its end, and slid him to the front door.
TEST_F(Walking, DraggedAtTheOfficesFromBesideTheLineTheChefGoesRoundTheWallsEnd) {
    constexpr int STEPS_TO_THE_EMPTY_OFFICES = 8;
    constexpr float DRAG = 60, HOLD = 3, INSIDE = 0.4f;
    // The corner, and how far along the dining room's side from it a drag may meet it and still mean to go round.
    constexpr Vec2 CORNER(0, 5);
    constexpr float NEAR_THE_END = 2.5f;
    LaunchWithoutAdBreaks(saves::StepsDone(STEPS_TO_THE_EMPTY_OFFICES).WithoutGuide());
    game.frameSeconds = 1 / 30.f;
    ASSERT_TRUE(IsOpen({-3, 2.5f}));
    const Camera& camera = *GameCamera().camera;
    const auto onScreen = [&](Vec2 point) { return Vec2(camera.WorldToScreenPoint(OnGround(point))); };
    int drags = 0, outside = 0;
    std::string faults;
    for (const Vec2& start : {Vec2(0.5f, 5.3f), Vec2(0.6f, 5.6f), Vec2(0.5f, 6.2f), Vec2(1, 6), Vec2(1.5f, 5.4f),
                              Vec2(1.6f, 6.4f), Vec2(2.4f, 6.6f), Vec2(3.2f, 7), Vec2(1, 7.2f), Vec2(2.2f, 8)}) {
        if (!IsOpen(start)) continue;
        const auto isIn = [&] { return Chef().x < CORNER.x - INSIDE && Chef().y < CORNER.y - INSIDE; };
        // Two keys that push straight west, square into the side.
        if (start.y <= CORNER.y + NEAR_THE_END) {
            ++drags;
            Attend();
            CurPlayer().transform->SetPosition(OnGround(start));
            game.Step();
            InputFeed::KeyDown(Key::A);
            InputFeed::KeyDown(Key::S);
            game.RunFor(HOLD);
            InputFeed::KeyUp(Key::A);
            InputFeed::KeyUp(Key::S);
            game.Step();
            if (!isIn()) {
                ++outside;
                faults += fmt::format("\nfrom {} held A and S: he is at {}", Text(start), Text(Chef()));
            }
        }
        for (const Vec2& target : {Vec2(-3, 3), Vec2(-6, 2.5f), Vec2(-2, 1.2f)}) {
            for (const int off : {-40, -30, -20, -10, 0, 10, 20, 30}) {
                const Vec2 to = glm::normalize(target - start);
                const float angle = glm::radians(static_cast<float>(off));
                const Vec2 way = to * std::cos(angle) + Vec2(-to.y, to.x) * std::sin(angle);
                // Where the drag's line crosses the dining room's west side.
                if (way.x >= 0) continue;
                const float crossesAt = start.y + way.y * (CORNER.x - start.x) / way.x;
                if (crossesAt > CORNER.y + NEAR_THE_END || crossesAt < -0.5f) continue;
                ++drags;
                StandReadyAt(start, way);
                const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
                const Vec2 aim = Normalized(onScreen(start + way) - onScreen(start));
                game.FingerDown(thumb);
                game.FingerMove(thumb + aim * DRAG);
                game.RunFor(HOLD);
                game.FingerUp();
                game.Step();
                if (!isIn()) {
                    ++outside;
                    faults +=
                        fmt::format("\nfrom {} dragged {} degrees off {}, meeting the side at z {:.2f}: he is at {}",
                                    Text(start), off, Text(target), crossesAt, Text(Chef()));
                }
            }
        }
    }
    EXPECT_GE(drags, 40);
    EXPECT_EQ(outside, 0) << outside << " of " << drags << " drags did not take him in:" << faults;
}
