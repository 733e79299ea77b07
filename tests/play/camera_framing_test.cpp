// The camera frames the chef in the part of the screen that the HUD leaves open, with the stations and pads that he
// works at, and the pad that the guide points at, clear of the side columns, the top bar and the banner.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "devtools/cheats/developer_cheats.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "features/progression/tutorial_manager.h"
#include "game/flow/flow_progress.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/currency/currency_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/room_above_panels.h"
#include "ui/hud/world/room_beside_the_columns.h"
#include "ui/hud/world/stack_in_sight.h"
#include "ui/hud/world/under_the_hud.h"
#include "ui/panels/ability_upgrade.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_arrow_ui.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/node.h"
#include "world/stations/queue_path.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/take_out_table.h"
#include "world/stations/trash_box.h"
#include "world/upgrades/upgrade_area.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/upgrades/upgrade_pad.h"
#include "world/zones/pad_face.h"
#include "world/zones/pay_area.h"
#include "world/zones/table_area.h"

namespace {

// Foggy Corner: its counter, till and bin stand in a row to the right of a chef who comes from the dining room.
constexpr int FOGGY_CORNER = 7;
// Café Lavande: seen from the other side, with the right side's buttons beside its counter, machine and tables.
constexpr int CAFE_LAVANDE = 4;
// Petit Soleil, the fourth restaurant: its counter, till and machine stand at the right of the dining room.
constexpr int PETIT_SOLEIL = 3;
// Copper Kettle: its counter and queue stand at the right, under the tall column of a later stage's buttons.
constexpr int COPPER_KETTLE = 6;
// The ninth restaurant: its counter stands at the right beside the kitchen, its first tables towards the top.
constexpr int NINTH_RESTAURANT = 8;
// Golden Crown, the tenth.
constexpr int GOLDEN_CROWN = 9;

Vec2 OnScreenAt(Vec3 place) { return Camera::Main()->WorldToScreenPoint(place); }

// The station's spot on the floor, shown, that `is` picks; none if no shown spot is such.
template <class Is>
Ref<MarkOnTheFloor> ShownStationSpot(GameDriver& game, Is is) {
    Ref<MarkOnTheFloor> found;
    for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
        if (mark->isStationSpot && mark->gameObject->ActiveInHierarchy() && is(*mark)) found = mark;
    return found;
}

// The box that an object's shown models take on the screen.
Rect OnScreenBox(const Ref<Transform>& object) {
    const Ref<Camera> camera = Camera::Main();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Ref<MeshRenderer>& model : object->GetComponentsInChildren<MeshRenderer>()) {
        if (!model->gameObject->ActiveInHierarchy()) continue;
        const Bounds bounds = model->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 point = camera->WorldToScreenPoint({corner & 1 ? bounds.max.x : bounds.min.x,
                                                           corner & 2 ? bounds.max.y : bounds.min.y,
                                                           corner & 4 ? bounds.max.z : bounds.min.z});
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return Rect::FromMinMax(low, high);
}

// Where the camera shows that point of the screen on the floor at that height.
Vec3 FloorUnder(Vec2 point, float height) {
    const Ray ray = Camera::Main()->ScreenPointToRay(point);
    return ray.At((height - ray.origin.y) / ray.direction.y);
}

// A pad on sale, with its tile, moved with the guide's arrow that stands over it.
struct PadOnSale {
    Ref<PayArea> pad;
    Ref<MarkOnTheFloor> tile;

    void MoveTo(Vec3 place, const Ref<Transform>& arrow) const {
        place.y = pad->transform->Position().y;
        arrow->SetPosition(arrow->Position() + place - pad->transform->Position());
        pad->transform->SetPosition(place);
    }
};

// The pad on sale nearest that place.
PadOnSale PadNear(GameDriver& game, Vec3 place) {
    PadOnSale found;
    for (const Ref<PayArea>& area : game.FindAll<PayArea>()) {
        const Ref<MarkOnTheFloor> tile = area->GetComponentInChildren<MarkOnTheFloor>();
        if (!tile || !area->GetComponentInChildren<PadFace>() || !area->gameObject->ActiveInHierarchy()) continue;
        if (!found.pad ||
            Distance(area->transform->Position(), place) < Distance(found.pad->transform->Position(), place))
            found = {area, tile};
    }
    return found;
}

// The pad on sale under the guide's arrow, parked far off with the arrow so that the rig alone frames the chef.
PadOnSale TheGuidesPadParkedAway(GameDriver& game) {
    const Ref<Transform> arrow = Guides().Arrow()->transform;
    const PadOnSale pad = PadNear(game, arrow->Position());
    if (!pad.pad) return pad;
    pad.MoveTo(CurPlayer().transform->Position() + Vec3(100, 0, 100), arrow);
    game.RunUntil([] { return Hud().Area<RoomBesideTheColumns>().Shift() == Vec2(0); }, 3);
    return pad;
}

// Moves the guide's pad, with its arrow, until its tile's middle lies where `goal` puts it for the tile as it shows on
// the screen: twice, since the tile's shape on the screen changes with where it lies.
void MoveTheGuidesTile(GameDriver& game, const PadOnSale& pad, const std::function<Vec2(const Rect& tile)>& goal) {
    const Ref<Transform> arrow = Guides().Arrow()->transform;
    const float height = pad.pad->transform->Position().y;
    for (int pass = 0; pass < 2; ++pass) {
        const Rect tile = pad.tile->OnScreen(*Camera::Main());
        pad.MoveTo(FloorUnder(OnScreenAt(pad.pad->transform->Position()) + goal(tile) - tile.Center(), height), arrow);
        game.Step();
    }
}

// The side columns that a box lies under.
int ColumnsOver(const Rect& box) {
    const std::vector<Rect> columns = HudClearance::SideColumns();
    return static_cast<int>(std::ranges::count_if(columns, [&](const Rect& column) { return column.Overlaps(box); }));
}

// Whether some view shows the two boxes clear of the side columns that hang down beside each of them.
bool FitBesideTheColumns(const Rect& one, const Rect& other) {
    const float middle = Screen::Size().x / 2;
    float least = std::numeric_limits<float>::lowest(), most = std::numeric_limits<float>::max();
    for (const Rect& box : {one, other}) {
        float left = 0, right = Screen::Size().x;
        for (const Rect& column : HudClearance::SideColumns())
            if (column.y < box.Max().y) {
                if (column.Center().x < middle)
                    left = glm::max(left, column.Max().x);
                else
                    right = glm::min(right, column.x);
            }
        least = glm::max(least, left - box.x);
        most = glm::min(most, right - box.Max().x);
    }
    return least <= most;
}

// The spots of the counter and its till, and of the bin.
std::vector<std::pair<std::string, Ref<MarkOnTheFloor>>> CounterTillAndBin(GameDriver& game) {
    const Ref<CounterNode> counter = game.Find<CounterNode>();
    const Ref<MarkOnTheFloor> bin = game.Find<TrashBox>()->GetComponentInChildren<MarkOnTheFloor>();
    std::vector<std::pair<std::string, Ref<MarkOnTheFloor>>> spots{{"the bin", bin}};
    for (const Ref<MarkOnTheFloor>& mark : counter->GetComponentsInChildren<MarkOnTheFloor>())
        spots.emplace_back(mark->transform->Parent()->Name() == "SellBoard" ? "the till" : "the counter", mark);
    return spots;
}

// Food on the counter, so that the guide leads to no machine for a guest who waits there: its arrow draws the view.
void StockTheCounter() { Game().Objects().zoneCounters[0].at(0)->SetItemCount(EFoodType::Type1, 20); }

struct StationsCase {
    int stageId;
    glm::ivec2 shape;
};

class StationsBesideTheColumns : public LaterStagePlay, public testing::WithParamInterface<StationsCase> {};

// The chef walks up to the counter from its left, where in a narrow window the right side's two-wide column of buttons
// hangs over the counter, the till and the bin, and from its right, where they lie towards the screen's left edge; once
// he stands, the view slides so that all three show clear of the columns, with him still near the middle of what the
// columns leave open. While he walks on, the camera keeps him on the same spot of the screen from the first step. The
// columns are as full as a later stage's grow once its events are on.
TEST_P(StationsBesideTheColumns, ShowBesideThemWhileTheChefStandsLeftOrRightOfThem) {
    constexpr float BESIDE_THE_COUNTER = 1.0f, DRAG = 40;
    game.screenSize = GetParam().shape;
    LaunchOpenForBusinessOn(GetParam().stageId);
    ShowTheFullColumnsAtRest();
    const auto spots = CounterTillAndBin(game);
    ASSERT_EQ(spots.size(), 3u);

    const Vec3 right = Normalized(WithY(Camera::Main()->transform->Right(), 0));
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side < 0 ? "left of the counter" : "right of the counter");
        const Vec3 away = right * side;
        Vec3 outermost = spots.front().second->transform->Position();
        for (const auto& [name, mark] : spots)
            if (glm::dot(mark->transform->Position() - outermost, away) > 0) outermost = mark->transform->Position();
        game.WalkTo(outermost + away * BESIDE_THE_COUNTER);
        // The screens that come up meanwhile cover the world, and the view frames nothing under them.
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(1);

        const float chef = OnScreenAt(CurPlayer().transform->Position()).x;
        for (const auto& [name, mark] : spots) {
            const Rect box = mark->OnScreen(*Camera::Main());
            const std::string where = Format(" at {0},{1}, the chef at {2}", box.Center().x, box.Center().y, chef);
            EXPECT_EQ(ColumnsOver(box), 0) << name << "'s spot lies under a side column" << where;
            EXPECT_TRUE(Rect::FromMinMax({0, 0}, Screen::Size()).Contains(box.Center()))
                << name << " is off the screen" << where;
        }
        EXPECT_GT(chef, Screen::Size().x * 0.25f);
        EXPECT_LT(chef, Screen::Size().x * 0.75f);
    }

    const Vec2 rest = OnScreenAt(CurPlayer().transform->Position());
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
    game.FingerDown(thumb);
    game.FingerMove(thumb - Vec2(DRAG, 0));
    float drift = 0;
    for (int frame = 0; frame < 30; ++frame, game.Step())
        drift = std::max(drift, glm::distance(OnScreenAt(CurPlayer().transform->Position()), rest));
    game.FingerUp();
    EXPECT_LT(drift, 1) << "the chef drifts from his place on the screen as he walks";
}

INSTANTIATE_TEST_SUITE_P(Windows, StationsBesideTheColumns,
                         testing::Values(StationsCase{FOGGY_CORNER, {540, 960}}, StationsCase{FOGGY_CORNER, {720, 960}},
                                         StationsCase{FOGGY_CORNER, {1280, 720}},
                                         StationsCase{COPPER_KETTLE, {540, 960}}),
                         [](const auto& info) {
                             return Format("Stage{0}_{1}x{2}", info.param.stageId, info.param.shape.x,
                                           info.param.shape.y);
                         });

// On Copper Kettle in an upright window, with its columns as full as they grow, the chef who stands at the grill or at
// the bin sees the food on the stations that he works at clear of the columns: from the grill, the counter's stack and
// till lay under the map's button, its spots on the floor clear, and kept to the middle third of the screen's width the
// view could not bring them out.
TEST_F(LaterStagePlay, TheFoodThatTheChefWorksAtOnCopperKettleShowsBesideTheColumns) {
    constexpr float WORK_REACH = 7;
    game.screenSize = {540, 960};
    LaunchOpenForBusinessOn(COPPER_KETTLE);
    StockTheCounter();
    ShowTheFullColumnsAtRest();
    const std::pair<const char*, Ref<MarkOnTheFloor>> stations[] = {
        {"the grill", game.Find<CoffeeMachine>()->GetComponentInChildren<MarkOnTheFloor>()},
        {"the bin", game.Find<TrashBox>()->GetComponentInChildren<MarkOnTheFloor>()}};
    int stacks = 0;
    for (const auto& [name, spot] : stations) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(spot);
        game.WalkTo(spot->transform->Position());
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(1.5f);
        const Vec3 chef = CurPlayer().transform->Position();
        for (const Ref<StackInSight>& stack : game.FindAll<StackInSight>()) {
            const Rect box = stack->OnScreen(*Camera::Main());
            if (box.width <= 0 || Distance(WithY(stack->transform->Position(), chef.y), chef) > WORK_REACH) continue;
            ++stacks;
            EXPECT_EQ(ColumnsOver(box), 0)
                << stack->transform->Parent()->Name() << "'s food lies under a side column at " << box.Center().x << ","
                << box.Center().y;
        }
        const float across = OnScreenAt(chef).x;
        EXPECT_GT(across, Screen::Size().x * 0.2f);
        EXPECT_LT(across, Screen::Size().x * 0.8f);
    }
    EXPECT_GT(stacks, 0);
}

// Where the first `guests` of the counter's line stand: the one served, and those behind him.
std::vector<Vec3> TheHeadOfTheLine(const Counter& counter = *Game().Objects().zoneCounters[0].at(0), int guests = 2) {
    const int last = static_cast<int>(counter.customerPath.size()) - 1;
    std::vector<Vec3> places;
    for (int index = 0; index < guests; ++index)
        if (const std::optional<Vec3> place =
                QueueTarget(counter.customerPath, Singletons::customerSpawner()->customerSize, index, last))
            places.push_back(*place);
    return places;
}

class AtTheTill : public LaterStagePlay, public testing::WithParamInterface<int> {};

// On each later stage a little after it opens, with the first upgrades on sale and its columns as full as they grow:
// the chef who stands at the till to sell sees, clear of every column, the counter's and the bin's spots, the first
// four of the line and the pads on sale within his reach, their prices showing. On Copper Kettle the counter's upgrade
// lay under the delivery button and its line under the challenge's, beside a chef who sold at the till.
TEST_P(AtTheTill, TheCounterItsLineAndThePadsNearTheChefShowBesideTheColumns) {
    constexpr int A_LITTLE_AFTER_OPENING = 6;
    constexpr float WORK_REACH = 7, GUEST_HEIGHT = 1.6f;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(A_LITTLE_AFTER_OPENING).OnStage(GetParam()).WithMoney(1).WithoutGuide());
    AwaitLoaded();
    StockTheCounter();
    ShowTheFullColumnsAtRest();
    const auto spots = CounterTillAndBin(game);
    const auto till = std::ranges::find(spots, "the till", [](const auto& spot) { return spot.first; });
    ASSERT_NE(till, spots.end());
    game.WalkTo(till->second->transform->Position());
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(1.5f);

    const Vec2 screen = Screen::Size();
    const Vec3 chef = CurPlayer().transform->Position();
    const auto where = [](const Rect& box) { return Format(" at {0:F0},{1:F0}", box.Center().x, box.Center().y); };
    // An upgrade pad's tile under the counter is judged with the pads.
    for (const auto& [name, mark] : spots) {
        const Rect box = mark->OnScreen(*Camera::Main());
        if (!mark->GetComponentInParent<PayArea>())
            EXPECT_EQ(ColumnsOver(box), 0) << name << "'s spot lies under a side column" << where(box);
    }
    // And the two behind them, which come out where the rest leaves room: on Copper Kettle they stood under the right
    // column.
    for (const Vec3& place : TheHeadOfTheLine(*Game().Objects().zoneCounters[0].at(0), 4)) {
        const Vec2 feet = OnScreenAt(place), head = OnScreenAt(place + Vec::UP * GUEST_HEIGHT);
        const Rect guest = Rect::FromMinMax(glm::min(feet, head), glm::max(feet, head));
        EXPECT_EQ(ColumnsOver(guest), 0) << "a guest in the line stands under a side column" << where(guest);
    }
    for (const Ref<PayArea>& pad : game.FindAll<PayArea>()) {
        const Ref<MarkOnTheFloor> tile = pad->GetComponentInChildren<MarkOnTheFloor>();
        const Ref<PadFace> face = pad->GetComponentInChildren<PadFace>();
        if (!tile || !face || !face->gameObject->ActiveInHierarchy()) continue;
        const Rect box = tile->OnScreen(*Camera::Main());
        if (Distance(pad->transform->Position(), chef) > WORK_REACH ||
            !Rect::FromMinMax({0, HudClearance::BannerLine(screen)}, screen).Contains(box.Center()))
            continue;
        EXPECT_EQ(ColumnsOver(box), 0) << pad->Name() << " lies under a side column" << where(box);
        EXPECT_FALSE(face->GetComponent<HiddenUnderTheHud>()->IsHidden()) << pad->Name() << " hides its price";
    }
}

INSTANTIATE_TEST_SUITE_P(LaterStages, AtTheTill, testing::Range(1, 10),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

class BetweenTheTopBarAndTheBanner : public Play, public testing::WithParamInterface<glm::ivec2> {
protected:
    // Launches in the window shape at hand with the staff office built, the guide's arrow up and the banner shown,
    // and gives the banner's line.
    float LaunchWithTheGuidesArrowOverTheBanner() {
        constexpr int STAFF_OFFICE_BUILT = 8;
        game.screenSize = GetParam();
        game.Launch(saves::StepsDone(STAFF_OFFICE_BUILT).WithMoney(1000));
        game.RunUntil([] { return Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy(); }, 10);
        const float banner = ShowTheBanner(game);
        Hud().Popups().AllClose();
        AwaitCalm();
        return banner;
    }
};

// A wide window shows little of the floor from top to bottom. The pad that the guide points at, when it lies towards
// the camera where the banner covers it, comes up above the banner whole, with its price, once the chef stands, and he
// stays between the bar and the banner.
TEST_P(BetweenTheTopBarAndTheBanner, TheChefAndThePadThatTheGuidePointsAtShowBetweenThem) {
    const float banner = LaunchWithTheGuidesArrowOverTheBanner();
    ASSERT_GT(banner, 0) << "the banner never shows";
    game.RunFor(1);
    const Vec2 screen = Screen::Size();
    const float bar = HudClearance::TopBarLine(screen);
    const auto chef = [] { return OnScreenAt(CurPlayer().transform->Position()); };

    // From where the rig alone frames him: a wide window's view may have slid already for the pad where it stood.
    const PadOnSale pad = TheGuidesPadParkedAway(game);
    ASSERT_TRUE(pad.pad);
    ASSERT_EQ(Hud().Area<RoomBesideTheColumns>().Shift(), Vec2(0));
    MoveTheGuidesTile(game, pad, [&](const Rect&) { return Vec2(chef().x, banner / 2); });
    ASSERT_LT(pad.tile->OnScreen(*Camera::Main()).Center().y, banner);
    game.RunFor(1);

    const Rect tile = pad.tile->OnScreen(*Camera::Main());
    const std::string where =
        Format(" with its tile at {0},{1} to {2},{3}", tile.x, tile.y, tile.Max().x, tile.Max().y);
    EXPECT_GE(tile.y, banner) << "the pad lies under the banner" << where;
    EXPECT_LE(tile.Max().y, bar) << where;
    EXPECT_FALSE(pad.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden()) << where;
    EXPECT_GT(chef().y, banner);
    EXPECT_LT(OnScreenAt(CurPlayer().transform->Position() + Vec::UP * 2.6f).y, bar);
}

INSTANTIATE_TEST_SUITE_P(Windows, BetweenTheTopBarAndTheBanner,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 1680}, glm::ivec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// However far under the top bar the pad that the guide points at lies, the view slides up and down for it no further
// than a fifth of the height between the top bar and the banner from where the rig alone frames the chef: allowed the
// middle half of that height, the view held him 200 px below his place, with the top third of the screen an empty
// road. A pad that cannot come out within that stays where it is.
TEST_P(BetweenTheTopBarAndTheBanner, TheChefStaysNearHisPlaceUpAndDownForAPadDeepUnderTheTopBar) {
    constexpr float REACH = 0.2f;
    const float banner = LaunchWithTheGuidesArrowOverTheBanner();
    ASSERT_GT(banner, 0) << "the banner never shows";
    const PadOnSale pad = TheGuidesPadParkedAway(game);
    ASSERT_TRUE(pad.pad);
    const auto chef = [] { return OnScreenAt(CurPlayer().transform->Position()); };
    const Vec2 screen = Screen::Size();
    const float bar = HudClearance::TopBarLine(screen), band = bar - banner, rested = chef().y;

    MoveTheGuidesTile(game, pad, [&](const Rect& tile) { return Vec2(chef().x, bar + tile.height / 2 + band / 8); });
    ASSERT_GT(pad.tile->OnScreen(*Camera::Main()).y, bar);
    game.RunFor(1.5f);
    EXPECT_LE(std::abs(chef().y - rested), band * REACH) << "the chef at " << chef().y << " from the foot, rested at "
                                                         << rested << ", with " << band << " px between bar and banner";
}

// The pads on sale near the chef count as much as the station spots: where the columns grow over one, the view slides
// once he stands so that its tile comes out from under them with its price showing, he staying in the middle third of
// the screen. A tile that reaches under a column by up to a quarter of its width, or as far as the view may slide
// before he leaves that third, comes out; one further under comes out with him further out, within the middle three
// fifths, which the expansion's pad beside the first stage's long right column did not. A side with more buttons than
// one column holds keeps its second column to the few left over, so that it leaves the floor beside him open. On the
// first stage once its first expansion is on sale, and on Café Lavande and Copper Kettle with the full columns of a
// stage whose events are on, each pad near him put under each column in turn. In the tall narrow window the first
// stage's short right column ends above the reach of the pads that he works at, so there the pad put under it is the
// one that the guide points at, which the view brings out from further off. A wide window's columns stand further off
// than either reach, and its framing is judged by the tests above.
struct ColumnsCase {
    std::string name;
    int stageId, steps;
    glm::ivec2 shape;
    // Whether the pad is the one that the guide points at, moved with its arrow.
    bool guided;
};

// The offers that come up by themselves meanwhile cover the world, and the view frames nothing under them.
void PrintTo(const ColumnsCase& what, std::ostream* out) { *out << what.name; }

std::vector<ColumnsCase> ColumnsCases() {
    constexpr int FIRST_EXPANSION_ON_SALE = 7, OPEN_FOR_BUSINESS = 4;
    std::vector<ColumnsCase> cases;
    for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{411, 960}}) {
        const std::string size = std::to_string(shape.x) + "x" + std::to_string(shape.y);
        cases.push_back({"FirstStage_" + size, 0, FIRST_EXPANSION_ON_SALE, shape, shape.x < 540});
        cases.push_back({"CafeLavande_" + size, CAFE_LAVANDE, OPEN_FOR_BUSINESS, shape, false});
    }
    cases.push_back({"CopperKettle_540x960", COPPER_KETTLE, OPEN_FOR_BUSINESS, {540, 960}, false});
    return cases;
}

class PadsBesideTheColumns : public LaterStagePlay, public testing::WithParamInterface<ColumnsCase> {};

TEST_P(PadsBesideTheColumns, ComeOutFromUnderThemOnceTheChefStands) {
    const ColumnsCase& what = GetParam();
    game.screenSize = what.shape;
    const PreparedSave save = saves::StepsDone(what.steps).OnStage(what.stageId).WithMoney(1);
    game.Launch(what.guided ? save : save.WithoutGuide());
    AwaitLoaded();
    StockTheCounter();
    if (what.stageId == 0) {
        for (const Ref<HudButton>& button : Hud().rightButtons->GetComponentsInChildren<HudButton>(true))
            if (button->Name() == "AdsFreeOffer") button->Show(false);
    } else {
        ShowTheFullColumns();
    }
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(1);
    const Vec2 screen = Screen::Size();
    const auto chef = [] { return OnScreenAt(CurPlayer().transform->Position()); };

    // Beside the chef, where the columns leave open: from his feet to his hat.
    const float feet = chef().y, hat = OnScreenAt(CurPlayer().transform->Position() + Vec::UP * 2.6f).y;
    float open = screen.x, besideLow = 0, besideHigh = screen.x;
    for (const Rect& column : HudClearance::SideColumns()) {
        if (column.y >= hat || column.Max().y <= feet) continue;
        open -= column.width;
        if (column.Center().x < screen.x / 2)
            besideLow = glm::max(besideLow, column.Max().x);
        else
            besideHigh = glm::min(besideHigh, column.x);
    }
    EXPECT_GT(open, screen.x * 0.6f) << "the columns beside the chef leave " << open << " px open";

    const Ref<GuideArrow> arrow = Guides().Arrow();
    if (what.guided) ASSERT_TRUE(game.Eventually([&] { return arrow && arrow->gameObject->ActiveInHierarchy(); }, 10));
    const PadOnSale pad = PadNear(game, what.guided ? arrow->transform->Position() : CurPlayer().transform->Position());
    ASSERT_TRUE(pad.pad);
    // What the view slides for: the pads that he works at, or the guide's further off.
    constexpr float WORK_REACH = 7, GUIDE_REACH = 16;
    const float reach = what.guided ? GUIDE_REACH : WORK_REACH;
    const float height = pad.pad->transform->Position().y, bar = HudClearance::TopBarLine(screen);
    int judged = 0;
    // Each column, with the tile as far under it as the middle third lets the view slide, and then further.
    std::vector<std::pair<Rect, bool>> placings;
    for (const bool further : {false, true})
        for (const Rect& column : HudClearance::SideColumns()) placings.emplace_back(column, further);
    for (const auto& [column, further] : placings) {
        // Under the column, as near the chef's height as it reaches, below the top bar.
        const float tileHeight = pad.tile->OnScreen(*Camera::Main()).height;
        // Part of the tile under the column, from its inner side: within what the middle third lets the view slide, or
        // past it by a margin, as far as the middle three fifths and a sixth of the open part from its side let him go.
        const float tileWidth = pad.tile->OnScreen(*Camera::Main()).width;
        const bool right = column.Center().x > screen.x / 2;
        const float room = right ? chef().x - screen.x / 3 : screen.x * 2 / 3 - chef().x;
        const float kept = (besideHigh - besideLow) / 6;
        const float furthest = right ? chef().x - glm::max(screen.x * 0.2f, besideLow + kept)
                                     : glm::min(screen.x * 0.8f, besideHigh - kept) - chef().x;
        const float depth = further ? room + 12 : glm::min(tileWidth / 4, room - 4);
        if (depth < 4 || (further && (depth > tileWidth / 2 || furthest < depth + 8))) continue;
        const float x = right ? column.x + depth - tileWidth / 2 : column.Max().x - depth + tileWidth / 2;
        const Vec2 under{x, glm::clamp(chef().y, column.y + tileHeight / 2, bar - tileHeight)};
        if (under.y < column.y + tileHeight / 2) continue;
        for (int pass = 0; pass < 2; ++pass) {
            const Vec2 tile = pad.tile->OnScreen(*Camera::Main()).Center();
            const Vec3 place = FloorUnder(OnScreenAt(pad.pad->transform->Position()) + under - tile, height);
            if (what.guided)
                pad.MoveTo(place, arrow->transform);
            else
                pad.pad->transform->SetPosition(place);
            game.Step();
        }
        const Rect before = pad.tile->OnScreen(*Camera::Main());
        if (ColumnsOver(before) == 0 ||
            Distance(pad.pad->transform->Position(), CurPlayer().transform->Position()) > reach)
            continue;
        ++judged;
        game.RunFor(1.5f);

        const Rect tile = pad.tile->OnScreen(*Camera::Main());
        const std::string where = Format(" under the column at {0},{1}: its tile at {2},{3}, the chef at {4},{5}",
                                         column.x, column.y, tile.Center().x, tile.Center().y, chef().x, chef().y);
        EXPECT_EQ(ColumnsOver(tile), 0) << pad.pad->Name() << " stays under a side column" << where;
        EXPECT_FALSE(pad.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden())
            << pad.pad->Name() << " hides its price" << where;
        EXPECT_TRUE(Rect::FromMinMax({0, 0}, screen).Contains(tile.Center())) << where;
        EXPECT_GT(chef().x, screen.x * (further ? 0.2f : 1.0f / 3)) << where;
        EXPECT_LT(chef().x, screen.x * (further ? 0.8f : 2.0f / 3)) << where;
    }
    EXPECT_GT(judged, 0) << "no column stood near enough the chef to put the pad under";
}

INSTANTIATE_TEST_SUITE_P(ShapesAndStages, PadsBesideTheColumns, testing::ValuesIn(ColumnsCases()),
                         [](const auto& info) { return info.param.name; });

// On Copper Kettle the drive-through's and the packing table's upgrade pads go on sale together, and in an upright
// window with the columns as full as they grow some view shows both clear of them: they lay 499 px apart across the
// screen where the columns left 460 open.
TEST_F(LaterStagePlay, TheDriveThroughsAndThePackingTablesPadsFitBesideTheColumnsOnCopperKettle) {
    game.screenSize = {540, 960};
    LaunchOpenForBusinessOn(COPPER_KETTLE);
    ShowTheFullColumnsAtRest();
    const auto tileOf = [](const auto& stations) {
        const Ref<Node> node = stations.at(0)->template GetComponentInParent<Node>(true);
        return node && node->upgradeArea ? node->upgradeArea->GetComponentInChildren<MarkOnTheFloor>(true)
                                         : Ref<MarkOnTheFloor>();
    };
    const Ref<MarkOnTheFloor> drive = tileOf(Game().Objects().zoneDriveCarCounters[0]),
                              packing = tileOf(Game().Objects().zonePackageTables[0]);
    ASSERT_TRUE(drive && packing);
    // As a chef who stands between them sees them, up and down.
    Rect one = drive->OnScreen(*Camera::Main()), other = packing->OnScreen(*Camera::Main());
    const float up = OnScreenAt(CurPlayer().transform->Position()).y - (one.Center().y + other.Center().y) / 2;
    one.y += up;
    other.y += up;
    EXPECT_TRUE(FitBesideTheColumns(one, other))
        << "the pads span " << glm::max(one.Max().x, other.Max().x) - glm::min(one.x, other.x) << " px across from "
        << one.y << " and " << other.y << " up";
}

// The share button hangs below the middle of the top bar. A pad on sale in sight of the chef that lies half under it
// comes out below it once he stands, with its price showing, as a table pad on Copper Kettle lay half under it with
// its price hidden; he stays between the bar and the banner.
TEST_F(LaterStagePlay, APadHalfUnderTheShareButtonComesOutBelowIt) {
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(4).OnStage(COPPER_KETTLE).WithMoney(1).WithoutGuide());
    AwaitLoaded();
    StockTheCounter();
    ShowTheFullColumnsAtRest();
    game.RunFor(1);
    const Rect share = HudClearance::TopButtons();
    ASSERT_GT(share.width, 0) << "no button hangs below the top bar";
    const PadOnSale pad = PadNear(game, CurPlayer().transform->Position());
    ASSERT_TRUE(pad.pad);
    const float height = pad.pad->transform->Position().y;
    for (int pass = 0; pass < 2; ++pass) {
        const Rect tile = pad.tile->OnScreen(*Camera::Main());
        const Vec2 under{share.Center().x, share.y};
        pad.pad->transform->SetPosition(
            FloorUnder(OnScreenAt(pad.pad->transform->Position()) + under - tile.Center(), height));
        game.Step();
    }
    ASSERT_TRUE(pad.tile->OnScreen(*Camera::Main()).Overlaps(share));
    game.RunFor(1.5f);

    const Rect tile = pad.tile->OnScreen(*Camera::Main());
    const std::string where = Format(" with its tile at {0},{1} to {2},{3}, the button's foot at {4}", tile.x, tile.y,
                                     tile.Max().x, tile.Max().y, share.y);
    EXPECT_FALSE(tile.Overlaps(share)) << pad.pad->Name() << " stays under the share button" << where;
    EXPECT_FALSE(pad.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden())
        << pad.pad->Name() << " hides its price" << where;
    const Vec2 chef = OnScreenAt(CurPlayer().transform->Position());
    EXPECT_GT(chef.y, HudClearance::BannerLine(Screen::Size()));
    EXPECT_LT(OnScreenAt(CurPlayer().transform->Position() + Vec::UP * 2.6f).y,
              HudClearance::TopBarLine(Screen::Size()));
}

// Beside Café Lavande's tall right column the view cannot bring out every spot near the chef at once, the screen being
// too narrow for a spot at its left edge and one under the column: the nearer one won, and the bin or the pad that
// the guide pointed at stayed under the wheel's or the gift's button. What the guide points at comes out first.
TEST_F(LaterStagePlay, ThePadThatTheGuidePointsAtComesOutBeforeTheSpotsNearerTheChef) {
    constexpr int OPEN_FOR_BUSINESS = 4, INSIDE = 2;
    constexpr float ABOVE_THE_CHEF = 120;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(OPEN_FOR_BUSINESS).OnStage(CAFE_LAVANDE).WithMoney(1));
    AwaitLoaded();
    ShowTheEventsRowsAtTheirTallest();
    CloseWhatComesByItself();
    AwaitCalm();
    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_TRUE(game.Eventually([&] { return arrow && arrow->gameObject->ActiveInHierarchy(); }, 10));
    game.RunFor(1);
    // A pad on sale, with the guide's arrow over it.
    const PadOnSale guided = PadNear(game, arrow->transform->Position());
    ASSERT_TRUE(guided.pad);
    arrow->transform->SetPosition(WithY(guided.pad->transform->Position(), arrow->transform->Position().y));
    // A station's spot, the nearest, drawn elsewhere.
    Ref<MarkOnTheFloor> other;
    const Vec3 chefAt = CurPlayer().transform->Position();
    for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
        if (mark != guided.tile && mark->isStationSpot && mark->gameObject->ActiveInHierarchy() &&
            (!other || Distance(mark->transform->Position(), chefAt) < Distance(other->transform->Position(), chefAt)))
            other = mark;
    ASSERT_TRUE(other) << "a station's spot";
    const Vec2 screen = Screen::Size();
    const auto chef = [] { return OnScreenAt(CurPlayer().transform->Position()); };
    Rect column;
    for (const Rect& side : HudClearance::SideColumns())
        if (side.Center().x > screen.x / 2 && (column.width == 0 || side.y < column.y)) column = side;
    ASSERT_LT(column.y, chef().y + ABOVE_THE_CHEF) << "the right column ends above the chef";

    // The other pad flush with the screen's left edge at the chef's height, and the guide's a quarter under the column
    // above him, further off.
    const auto place = [&](const Ref<MarkOnTheFloor>& mark, const Ref<Transform>& holder,
                           const std::function<Vec2(const Rect&)>& goal) {
        for (int pass = 0; pass < 2; ++pass) {
            const Rect tile = mark->OnScreen(*Camera::Main());
            const Vec3 to =
                FloorUnder(OnScreenAt(holder->Position()) + goal(tile) - tile.Center(), holder->Position().y);
            holder == guided.pad->transform ? guided.MoveTo(to, arrow->transform) : holder->SetPosition(to);
            game.Step();
        }
    };
    place(other, other->transform, [&](const Rect& tile) { return Vec2(INSIDE + tile.width / 2, chef().y); });
    place(guided.tile, guided.pad->transform,
          [&](const Rect& tile) { return Vec2(column.x - tile.width / 4, chef().y + ABOVE_THE_CHEF); });
    const Vec3 feet = CurPlayer().transform->Position();
    ASSERT_GT(Distance(WithY(guided.pad->transform->Position(), feet.y), feet),
              Distance(WithY(other->transform->Position(), feet.y), feet));
    ASSERT_GT(ColumnsOver(guided.tile->OnScreen(*Camera::Main())), 0);
    game.RunFor(1.5f);

    const Rect tile = guided.tile->OnScreen(*Camera::Main());
    const std::string where = Format(" with its tile at {0},{1} to {2},{3}, the chef at {4}", tile.x, tile.y,
                                     tile.Max().x, tile.Max().y, chef().x);
    EXPECT_EQ(ColumnsOver(tile), 0) << "the guide's pad stays under the column" << where;
    EXPECT_FALSE(guided.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden()) << where;
    EXPECT_GT(chef().x, screen.x / 3) << where;
}

// A pad near the chef that reaches the screen's left or right edge comes in off it once he stands, clear of it by the
// margin that the HUD keeps there: the view slid it only onto the screen, flush with its edge, where its rim looked
// cut, as the first stage's counter for 450 and its "Expand" pad did at the right edge.
TEST_F(Play, APadNearTheChefAtTheScreensSideComesInOffItsEdge) {
    constexpr int OPEN_FOR_BUSINESS = 4, INSIDE = 2;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(OPEN_FOR_BUSINESS).WithMoney(1).WithoutGuide());
    AwaitLoaded();
    // The restaurant as it opens, with no guest yet in the line that the view would frame.
    CloseWhatComesByItself(TheLaunch::Keep);
    AwaitCalm();
    game.RunFor(1);
    const Vec2 screen = Screen::Size();
    const float edge = HudClearance::EDGE_MARGIN * HudClearance::Scale(screen);
    const auto chef = [] { return OnScreenAt(CurPlayer().transform->Position()); };
    const PadOnSale pad = PadNear(game, CurPlayer().transform->Position());
    ASSERT_TRUE(pad.pad);
    const float height = pad.pad->transform->Position().y;
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side > 0 ? "at the right edge" : "at the left edge");
        // Just inside the edge, at the chef's height, where no column hangs.
        for (int pass = 0; pass < 2; ++pass) {
            const Rect tile = pad.tile->OnScreen(*Camera::Main());
            const float x = side > 0 ? screen.x - INSIDE - tile.width / 2 : INSIDE + tile.width / 2;
            const Vec2 goal{x, chef().y};
            pad.pad->transform->SetPosition(
                FloorUnder(OnScreenAt(pad.pad->transform->Position()) + goal - tile.Center(), height));
            game.Step();
        }
        ASSERT_EQ(ColumnsOver(pad.tile->OnScreen(*Camera::Main())), 0);
        game.RunFor(1.5f);
        const Rect tile = pad.tile->OnScreen(*Camera::Main());
        const std::string where =
            Format(" with its tile from {0} to {1}, the chef at {2}", tile.x, tile.Max().x, chef().x);
        EXPECT_GE(tile.x, edge - 1) << where;
        EXPECT_LE(tile.Max().x, screen.x - edge + 1) << where;
        EXPECT_GT(chef().x, screen.x / 3) << where;
        EXPECT_LT(chef().x, screen.x * 2 / 3) << where;
    }
    EXPECT_GT(PlayerAttention::PlayOwedAfterTheLaunch(), 0) << "played past the launch's first moments";
}

// On Foggy Corner the second table's pad, on sale as the chef cleared the first table, lay cut at the screen's left
// edge, its price a sliver there, while the view slid left to bring the counter's far end and the head of its line out
// from under the right column. A pad that comes on sale beside him shows whole at his rest, clear of the columns and of
// the screen's sides, with him near the middle, wherever he stands within reach of it; once he walks on, having seen
// it, his work comes out first again.
TEST_F(LaterStagePlay, APadThatComesOnSaleBesideTheChefShowsWholeThoughHisWorkLiesTowardsTheOtherSide) {
    constexpr int COUNTER_BUILT = 4;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(COUNTER_BUILT).OnStage(FOGGY_CORNER).WithMoney(20));
    AwaitLoaded();
    CloseWhatComesByItself();
    AwaitCalm();
    const PadOnSale pad = PadNear(game, Vec3(12.9f, 0, -2.2f));
    ASSERT_TRUE(pad.pad);
    const Vec2 screen = Screen::Size();
    // Round the first table, between it and the counter, and below it towards the kitchen.
    for (const Vec3& place : {Vec3(9.6f, 0, -3.6f), Vec3(7.7f, 0, -3.8f), Vec3(10.4f, 0, -3.0f), Vec3(11, 0, -4.3f),
                              Vec3(9.2f, 0, -5.4f)}) {
        SCOPED_TRACE(Format("the chef at {0},{1}", place.x, place.z));
        pad.pad->gameObject->SetActive(false);
        game.WalkTo(place);
        game.RunFor(1);
        pad.pad->gameObject->SetActive(true);
        game.RunFor(2);
        const Rect tile = pad.tile->OnScreen(*Camera::Main());
        const float chef = OnScreenAt(CurPlayer().transform->Position()).x;
        const std::string where = Format(" with its tile from {0} to {1}, the chef at {2}", tile.x, tile.Max().x, chef);
        EXPECT_GE(tile.x, 0) << where;
        EXPECT_LE(tile.Max().x, screen.x) << where;
        EXPECT_EQ(ColumnsOver(tile), 0) << where;
        EXPECT_FALSE(pad.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden())
            << where;
        EXPECT_GT(chef, screen.x / 4) << where;
        EXPECT_LT(chef, screen.x * 3 / 4) << where;
    }
}

struct FootCase {
    glm::ivec2 shape;
    // The developer panel's button, in a developer's run, rather than the goal's.
    bool developer = false;
};

void PrintTo(const FootCase& what, std::ostream* out) { *out << what.shape.x << "x" << what.shape.y; }

// The goal's button stands on its own above the banner at the right, below the side column, and in a developer's run
// the developer panel's above it at the left: the pad that the guide points at, when it lies under such a button, comes
// out once the chef stands, with its price showing, where the view took the button for open floor and the packing
// table's pad lay under the goal's, and the staff office's pad and a pile under the developer's.
class UnderAButtonAtTheFoot : public Play, public testing::WithParamInterface<FootCase> {};

TEST_P(UnderAButtonAtTheFoot, ThePadThatTheGuidePointsAtComesOutOnceTheChefStands) {
    constexpr int STAFF_OFFICE_BUILT = 8;
    game.screenSize = GetParam().shape;
    game.developer = GetParam().developer;
    game.Launch(saves::StepsDone(STAFF_OFFICE_BUILT).WithMoney(1000));
    game.RunUntil([] { return Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy(); }, 10);
    CloseWhatComesByItself();
    AwaitCalm();
    Hud().OpenFocusGoalButton();
    game.RunFor(1);
    const Vec2 screen = Screen::Size();
    const auto chef = [] { return OnScreenAt(CurPlayer().transform->Position()); };
    const Ref<GameObject> shown =
        GetParam().developer ? Singletons::Slot<ToggleCheat>()->gameObject : Hud().focusGoalButton;
    const Rect button = OnScreen(shown);
    ASSERT_GT(button.width, 0);
    // From where the rig alone frames him, its tile's middle over the button's inner upper corner, a quarter of the
    // tile in from it either way.
    const bool atTheRight = button.Center().x > screen.x / 2;
    const PadOnSale pad = TheGuidesPadParkedAway(game);
    ASSERT_TRUE(pad.pad);
    MoveTheGuidesTile(game, pad, [&](const Rect& tile) {
        return Vec2(atTheRight ? button.x : button.Max().x, button.Max().y) +
               Vec2(atTheRight ? tile.width : -tile.width, -tile.height) / 4.0f;
    });
    ASSERT_TRUE(pad.tile->OnScreen(*Camera::Main()).Overlaps(button));
    ASSERT_EQ(ColumnsOver(pad.tile->OnScreen(*Camera::Main())), 0);
    game.RunFor(1.5f);

    const Rect tile = pad.tile->OnScreen(*Camera::Main());
    const std::string where = Format(" with its tile from {0},{1} to {2},{3}, the button from {4},{5}", tile.x, tile.y,
                                     tile.Max().x, tile.Max().y, button.x, button.y);
    EXPECT_FALSE(tile.Overlaps(OnScreen(shown))) << "the pad lies under the button" << where;
    EXPECT_FALSE(pad.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden()) << where;
    EXPECT_GT(chef().x, screen.x / 3) << where;
    EXPECT_LT(chef().x, screen.x * 2 / 3) << where;
}

INSTANTIATE_TEST_SUITE_P(Windows, UnderAButtonAtTheFoot,
                         testing::Values(FootCase{{540, 960}}, FootCase{{1280, 720}}, FootCase{{540, 960}, true}),
                         [](const auto& info) {
                             return Format("{0}x{1}{2}", info.param.shape.x, info.param.shape.y,
                                           info.param.developer ? "_Developer" : "");
                         });

// Walking on from a slide that the view made for the spots beside him, the chef comes back to the middle of the view
// once he has gone further than a short step: he steered up to 170 px off it, and a short step keeps him where he
// stands on the screen (above). At Foggy Corner's counter, whose till and bin the view brings out beside the columns.
class TheViewOnAWalk : public LaterStagePlay {};

TEST_F(TheViewOnAWalk, FramesTheChefInTheMiddleOnceHeWalksOn) {
    constexpr float BESIDE_THE_COUNTER = 1.0f, DRAG = 60, SLID = 20, BACK = 2;
    game.screenSize = {540, 960};
    LaunchOpenForBusinessOn(FOGGY_CORNER);
    CloseWhatComesByItself();
    AwaitCalm();
    const auto spots = CounterTillAndBin(game);
    const Vec3 right = Normalized(WithY(Camera::Main()->transform->Right(), 0));
    Vec3 outermost = spots.front().second->transform->Position();
    for (const auto& [name, mark] : spots)
        if (glm::dot(mark->transform->Position() - outermost, right) < 0) outermost = mark->transform->Position();
    game.WalkTo(outermost - right * BESIDE_THE_COUNTER);
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(1);
    const RoomBesideTheColumns& framing = Hud().Area<RoomBesideTheColumns>();
    ASSERT_GT(glm::length(framing.Shift()), SLID) << "the view did not slide for the counter";

    // Left, away from the counter, the way that he came.
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.4f);
    game.FingerDown(thumb);
    game.FingerMove(thumb - Vec2(DRAG, 0));
    const Vec3 from = CurPlayer().transform->Position();
    game.RunFor(2.5f);
    const float walked = Distance(CurPlayer().transform->Position(), from);
    const Vec2 shift = framing.Shift();
    game.FingerUp();
    ASSERT_GT(walked, 3) << "the chef did not walk on";
    EXPECT_LT(glm::length(shift), BACK) << "the view holds him " << shift.x << "," << shift.y << " px off the middle";
}

// Come to rest after a walk with nothing near him that the view would bring out, the chef stays where the view framed
// him as he walked: slid on to the middle of what the side columns leave open, he moved about 30 px aside once he had
// stopped after every walk on the later stages, whose right side's buttons stand two wide, and players took that for a
// camera drifting on by itself. Walks with the keys along the pavement in front of Copper Kettle, judged a frame or two
// after he stops and two seconds later.
TEST_F(TheViewOnAWalk, LeavesTheChefWhereHeStopsAwayFromHisWork) {
    constexpr float WALK = 1.2f, STOPPED = 0.1f, LOOKED = 2, DRIFT = 2;
    ShowTheFullColumnsAtRestOn(COPPER_KETTLE);
    for (const Key key : {Key::S, Key::S, Key::D, Key::S, Key::W, Key::S}) {
        const Vec3 from = CurPlayer().transform->Position();
        game.HoldKey(key, WALK);
        game.RunFor(STOPPED);
        const Vec3 feet = CurPlayer().transform->Position();
        ASSERT_GT(Distance(feet, from), 3) << "the chef did not walk on";
        const Vec2 stopped = OnScreenAt(feet);
        game.RunFor(LOOKED);
        const Vec2 slid = OnScreenAt(feet) - stopped;
        EXPECT_LT(glm::length(slid), DRIFT) << "the view slid him " << slid.x << "," << slid.y
                                            << " px once he had stopped at " << feet.x << "," << feet.z;
    }
}

// However much the spots beside the columns would have the view slide sideways, the chef stays within the middle third
// of the screen's width. On Café Lavande, with the wheel's x2 and the sales challenge's rank in the right column, the
// view held him 105 px left of the middle beside the first table, to bring out what lay under the right column. At each
// station's spot, once the window on the lane is open.
class TheChefInTheMiddleThird : public LaterStagePlay {};

TEST_F(TheChefInTheMiddleThird, WhereverHeWorksOnCafeLavande) {
    constexpr int DRIVE_THROUGH_OPEN = 12;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(DRIVE_THROUGH_OPEN).OnStage(CAFE_LAVANDE).WithMoney(1).WithoutGuide());
    AwaitLoaded();
    // With the upgrade office's levels all bought, the takings by the till pay for nothing on sale, so that the guide
    // leads nowhere.
    for (const UpgradeKind kind :
         {UpgradeKind::PlayerSpeedUpgrade, UpgradeKind::PlayerCapacityUpgrade, UpgradeKind::PlayerPriceUpUpgrade})
        while (AbilityUpgrade(kind).Apply()) {
        }
    StockTheCounter();
    ShowTheEventsRowsAtTheirTallest();
    // The restaurant as it opens: with the launch's wait played out first, guests walk in and the guide leads at
    // every spot, so that none is judged.
    CloseWhatComesByItself(TheLaunch::Keep);
    AwaitCalm();
    const float width = Screen::Size().x;

    std::vector<std::pair<std::string, Vec3>> spots;
    for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
        if (mark->gameObject->ActiveInHierarchy())
            spots.emplace_back(mark->transform->Parent()->Name(), mark->transform->Position());
    ASSERT_GE(spots.size(), 6u) << "the counter, its till, the machines, the bin and the tables";
    size_t judged = 0;
    for (const auto& [name, at] : spots) {
        game.WalkTo(at);
        CloseWhatComesByItself(TheLaunch::Keep);
        AwaitCalm();
        game.RunFor(1.5f);
        // Trash in hand has the guide point at the bin, which may take the view further out, as any target of the
        // guide's does.
        if (Guides().ShownGuide()) continue;
        ++judged;
        const float chef = OnScreenAt(CurPlayer().transform->Position()).x;
        EXPECT_GT(chef, width / 3) << "the chef at " << name << " " << at.x << "," << at.z;
        EXPECT_LT(chef, width * 2 / 3) << "the chef at " << name << " " << at.x << "," << at.z;
    }
    EXPECT_GE(judged, spots.size() / 2) << "the guide showed at most spots";
}

// On Café Lavande, from beside the first table, the guide points at the food machine's pad up beside the column of
// buttons at the right, which in an upright window lay under the sales challenge's and the wheel's buttons however the
// chef stood: kept to the middle third, the view could not bring it out. Once he stands, it comes out, its price
// showing, with him still on the open floor.
TEST_F(LaterStagePlay, TheFoodMachinesPadThatTheGuidePointsAtComesOutFromBesideTheFirstTable) {
    constexpr int FIRST_TABLE_BUILT = 2;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(FIRST_TABLE_BUILT).OnStage(CAFE_LAVANDE).WithMoney(1));
    AwaitLoaded();
    const Ref<Transform> arrow = Guides().Arrow()->transform;
    const Vec3 table = Game().curStage->stageObjects[0].tableAreas.at(0)->transform->Position();
    for (const Vec3& step : {Vec3(-1.2f, 0, 0), Vec3(-1, 0, 1), Vec3(0, 0, 1.2f), Vec3(-1.5f, 0, -0.5f)}) {
        SCOPED_TRACE(Format("the chef at {0},{1}", table.x + step.x, table.z + step.z));
        game.WalkTo(table + step);
        for (int wait = 0; wait < 40; ++wait) {
            if (TutorialManager::IsPlaying()) TutorialManager::Close(TutorialManager::GetPlayingType());
            Hud().Popups().AllClose();
            game.RunFor(0.1f);
        }
        game.RunFor(1.5f);
        ASSERT_TRUE(arrow->gameObject->ActiveInHierarchy());
        const PadOnSale pad = PadNear(game, arrow->Position());
        ASSERT_TRUE(pad.pad);
        const Rect tile = pad.tile->OnScreen(*Camera::Main());
        const std::string where =
            Format(" with its tile at {0},{1} to {2},{3}", tile.x, tile.y, tile.Max().x, tile.Max().y);
        EXPECT_EQ(ColumnsOver(tile), 0) << pad.pad->Name() << " lies under a column" << where;
        EXPECT_FALSE(pad.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden())
            << where;
        const float chef = OnScreenAt(CurPlayer().transform->Position()).x;
        EXPECT_GT(chef, Screen::Size().x * 0.2f) << where;
    }
}

// When a grade's choice opens, where the player has just paid for it beside the facility, the camera stays on him and
// the view moves only as far as it takes to show the facility above the sheet at the foot of the screen and in from its
// sides, whichever way the stage is seen. A flight to frame the facility in the middle threw the world aside, with the
// chef at the top right beside the column of buttons; before that, on Café Lavande, seen from the other side, the look
// put the counter at the screen's left edge, under the sheet.
struct GradeLookCase {
    std::string name;
    int stageId, steps;
    glm::ivec2 shape;
};

void PrintTo(const GradeLookCase& what, std::ostream* out) { *out << what.name; }

class TheGradesChoice : public LaterStagePlay, public testing::WithParamInterface<GradeLookCase> {};

TEST_P(TheGradesChoice, ShowsTheFacilityAboveTheSheetWithoutThrowingTheWorldAside) {
    const GradeLookCase& what = GetParam();
    game.screenSize = what.shape;
    game.Launch(saves::StepsDone(what.steps).OnStage(what.stageId).WithMoney(100'000).WithoutGuide());
    AwaitLoaded();
    CloseWhatComesByItself();
    AwaitCalm();
    Ref<UpgradePad> pad;
    for (const Ref<UpgradePad>& each : game.FindAll<UpgradePad>())
        if (each->gameObject->ActiveInHierarchy() && each->Kind() == EUpgradeObjectView::COUNTER) pad = each;
    ASSERT_TRUE(pad && pad->HasTypeChoice());

    game.StandOn(pad);
    // Where the counter and its pad lay as the sheet opened. The counter tries each type on under the sheet, and its
    // shape changes with them: the pad shows how the world has moved.
    Rect before;
    Vec2 padBefore;
    ASSERT_TRUE(game.Eventually(
        [&] {
            if (Hud().upgradeObjectView->panel->ActiveSelf()) return true;
            before = OnScreenBox(pad->FacilityTransform());
            padBefore = OnScreenAt(pad->transform->Position());
            return false;
        },
        15));
    EXPECT_FALSE(GameCamera().IsLerp()) << "the camera flies off";
    game.RunFor(1);
    const Vec2 screen = Screen::Size();
    const Rect counter = OnScreenBox(pad->FacilityTransform());
    const float sheet = RoomAbovePanels::SheetsTop(), bar = HudClearance::TopBarLine(screen);
    const float edge = HudClearance::EDGE_MARGIN * HudClearance::Scale(screen);
    const std::string where = Format(
        " with the counter from {0},{1} to {2},{3}, from {4},{5} before, the sheet's top at "
        "{6}",
        counter.x, counter.y, counter.Max().x, counter.Max().y, before.x, before.y, sheet);
    // Lifted just clear of it, give or take the rounding of a pixel's part.
    EXPECT_GE(counter.y, sheet - 0.5f) << "the counter lies under the sheet" << where;
    EXPECT_LE(counter.Max().y, bar) << "the counter lies under the top bar" << where;
    EXPECT_GE(counter.x, 0) << where;
    EXPECT_LE(counter.Max().x, screen.x) << where;
    // Sideways only as far as it takes to bring the counter in from the edges.
    const float inwards = std::max(0.f, edge - before.x) + std::max(0.f, before.Max().x - (screen.x - edge));
    const Vec2 moved = OnScreenAt(pad->transform->Position()) - padBefore;
    EXPECT_LE(std::abs(moved.x), inwards + 2) << "the view is thrown aside by " << moved.x << where;
    EXPECT_GE(moved.y, -2) << "the view drops by " << -moved.y << where;
    const Vec2 chef = OnScreenAt(CurPlayer().transform->Position());
    EXPECT_GT(chef.y, sheet) << "the chef lies under the sheet" << where;
    EXPECT_LT(OnScreenAt(CurPlayer().transform->Position() + Vec::UP * 2.6f).y, bar) << where;
}

INSTANTIATE_TEST_SUITE_P(StagesAndWindows, TheGradesChoice,
                         testing::Values(GradeLookCase{"CafeLavande_540x960", CAFE_LAVANDE, 6, {540, 960}},
                                         GradeLookCase{"CafeLavande_1280x720", CAFE_LAVANDE, 6, {1280, 720}},
                                         GradeLookCase{"FirstStage_540x960", 0, 9, {540, 960}}),
                         [](const auto& info) { return info.param.name; });

// Every button of the HUD that shows, with the pictures that stand out of it, by its name.
// The buttons of the HUD that show, and the counters under the top right corner.
std::vector<std::pair<std::string, Rect>> HudButtons() {
    std::vector<std::pair<std::string, Rect>> buttons;
    const auto add = [&](const GameObject& object, const std::string& name) {
        HudClearance::ScreenBox box;
        for (const Ref<Image>& picture : object.GetComponentsInChildren<Image>())
            if (picture->IsEnabled() && picture->gameObject->ActiveInHierarchy())
                for (const Vec3& corner : RectOf(*picture->gameObject)->WorldCorners()) box.Add(corner);
        if (!box.IsEmpty()) buttons.emplace_back(name, box.ToRect());
    };
    for (const Ref<Button>& button : Hud().uiCanvasTransform->GetComponentsInChildren<Button>())
        add(*button->gameObject, button->transform->Parent()->Name() + "/" + button->Name());
    for (const Ref<RectTransform>& counter : Hud().Counters().currencyView->counters)
        if (counter && counter->gameObject->ActiveInHierarchy())
            add(*counter->gameObject, "the counter " + counter->Name());
    return buttons;
}

// Expects the box clear of each of those buttons that shows: one shrunk to nothing, as while it pops in or out, lies
// over nothing.
void ExpectClearOf(const std::vector<std::pair<std::string, Rect>>& buttons, const std::string& what, const Rect& box) {
    for (const auto& [name, button] : buttons)
        EXPECT_FALSE(button.width > 0 && button.height > 0 && button.Overlaps(box))
            << what << " lies under " << name << Format(" at {0:F0},{1:F0}", box.Center().x, box.Center().y);
}

struct BotCase {
    std::string name;
    int stageId;
    glm::ivec2 shape;
};

void PrintTo(const BotCase& what, std::ostream* out) { *out << what.name; }

// Whether some view that keeps the chef within the middle three fifths of the screen's width, and up or down no
// further than a fifth of the height between the banner and the top bar, shows the box between them, clear of the
// HUD's columns and of its buttons at the top and at the foot, with none of the `nearer` boxes that lie clear of them
// now going under them. A shift that frees it puts one of its edges by a box's or at the end of a reach, so only those
// are tried.
bool SomeViewBesideTheChefShows(const Rect& box, const std::vector<Rect>& nearer) {
    constexpr float SIDE = 0.2f, UP_AND_DOWN = 0.2f, CLEAR = 1;
    const Vec2 screen = Screen::Size();
    std::vector<Rect> hud = HudClearance::SideColumns();
    std::ranges::copy(HudClearance::FootButtons(), std::back_inserter(hud));
    if (const Rect top = HudClearance::TopButtons(); top.width > 0) hud.push_back(top);
    const float low = HudClearance::BannerLine(screen), high = HudClearance::TopBarLine(screen);
    const auto clear = [&](const Rect& moved) {
        return moved.y >= low && moved.Max().y <= high && moved.Center().x >= 0 && moved.Center().x <= screen.x &&
               std::ranges::none_of(hud, [&](const Rect& button) { return button.Overlaps(moved); });
    };
    const float chef = OnScreenAt(CurPlayer().transform->Position()).x;
    const float reach = UP_AND_DOWN * (high - low), left = screen.x * SIDE - chef, right = screen.x * (1 - SIDE) - chef;
    std::vector<float> xs{left, right, -box.Center().x, screen.x - box.Center().x},
        ys{-reach, reach, 0, low + CLEAR - box.y, high - CLEAR - box.Max().y};
    for (const Rect& button : hud) {
        xs.insert(xs.end(), {button.x - CLEAR - box.Max().x, button.Max().x + CLEAR - box.x});
        ys.insert(ys.end(), {button.y - CLEAR - box.Max().y, button.Max().y + CLEAR - box.y});
    }
    const auto shifted = [](Rect moved, float x, float y) {
        moved.x += x;
        moved.y += y;
        return moved;
    };
    for (const float x : xs)
        for (const float y : ys)
            if (x >= left && x <= right && y >= -reach && y <= reach && clear(shifted(box, x, y)) &&
                std::ranges::all_of(nearer,
                                    [&](const Rect& other) { return !clear(other) || clear(shifted(other, x, y)); }))
                return true;
    return false;
}

// What the view is judged by once the chef stands: every pad on sale within his reach that shows, and the one that the
// guide points at further off, tile and price; the spots of the stations within his reach, their food, tills, cashiers
// and takings; the tables where he has work; the guests at the head of each counter's line and the first cars in each
// drive-through's. Each lies clear of every button of the HUD, of its counters and of the banner, unless no view could
// show it beside the columns together with one that the guide points at within his reach or that lies nearer him, nor
// any that keeps him near the middle show it with all of those; where so, what the guide points at further off is led
// to by the pointer beside him.
struct TheView {
    std::map<std::string, std::string> faults;
    int judged = 0, crowded = 0;
    // The guests in a line judged while he stood at the counter.
    int lines = 0;

    void Judge() {
        constexpr float WORK_REACH = 7, GUIDE_REACH = 16, UNDER_THE_ARROW = 1.5f, WORKS_AT = 1.5f, GUEST_HEIGHT = 1.6f;
        constexpr int CARS_KEPT = 3;
        const Vec3 feet = CurPlayer().transform->Position();
        const Ref<GuideArrow> arrow = Guides().Arrow();
        const bool guiding = arrow && arrow->gameObject->ActiveInHierarchy();
        const Camera& camera = *Camera::Main();
        // The banner hides the floor as a button does: in a wide window it lay over the first stage's till.
        auto buttons = HudButtons();
        if (const Rect banner = TheBannerOnScreen(); banner.width > 0) buttons.emplace_back("the banner", banner);
        const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
        struct Judged {
            std::string name;
            bool pointedAt;
            float distance;
            Rect drawn, written;
            // A pad new beside him, which comes out before all else.
            bool isNew = false;
        };
        std::vector<Judged> marks;
        const auto add = [&](const std::string& name, Vec3 place, bool pointedAt, Rect drawn, Rect written,
                             bool isNew = false) {
            const float distance = Distance(WithY(place, feet.y), feet);
            if (distance > WORK_REACH && (!pointedAt || distance > GUIDE_REACH)) return;
            // One beside him past the screen's edge lies under nothing of the HUD.
            if (screen.Contains(drawn.Center()))
                marks.push_back({name, pointedAt, distance, drawn, written, isNew && distance <= WORK_REACH});
        };
        // Of the marks near the arrow, the nearest is the one that it points at.
        Ref<MarkOnTheFloor> pointed;
        float nearest = UNDER_THE_ARROW;
        for (const Ref<MarkOnTheFloor>& mark :
             guiding ? FindObjectsOfType<MarkOnTheFloor>() : std::vector<Ref<MarkOnTheFloor>>{})
            if (const float off =
                    Distance(WithY(arrow->transform->Position(), feet.y), WithY(mark->transform->Position(), feet.y));
                mark->gameObject->ActiveInHierarchy() && off <= nearest) {
                nearest = off;
                pointed = mark;
            }
        const auto under = [&](const Ref<MarkOnTheFloor>& mark) { return pointed && mark == pointed; };
        for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>()) {
            const Ref<MarkOnTheFloor> tile = pad->GetComponentInChildren<MarkOnTheFloor>();
            const Ref<PadFace> face = pad->GetComponentInChildren<PadFace>();
            const Ref<HiddenUnderTheHud> price =
                face ? face->GetComponent<HiddenUnderTheHud>() : Ref<HiddenUnderTheHud>();
            if (!tile || !price || !pad->costObject || !pad->gameObject->ActiveInHierarchy() || !Bot::IsOnSale(*pad))
                continue;
            // Where it lies: an expansion's pad stands far from the middle of the lot that it opens, 13 m on Copper
            // Kettle, which put it within the chef's reach by the count while the view weighed it 8 m off.
            const Vec3 place = tile->transform->Position();
            add(pad->Name(), place, under(tile), tile->OnScreen(camera), price->OnScreen(camera),
                Hud().Area<RoomBesideTheColumns>().IsNewBesideHim(*tile));
            // And the pads beside it that offer its other price, each on its own tile, which the view weighs as it
            // weighs any pad: judged by the main pad alone, the machine's spot stood as a fault under the wheel's
            // button beside the first stage's counter, where the view held it there for a side pad new beside him.
            for (const Ref<PadFace>& other : pad->GetComponentsInChildren<PadFace>())
                if (const Ref<HiddenUnderTheHud> written = other->GetComponent<HiddenUnderTheHud>();
                    other != face && written && written->keptOn && written->keptOn->gameObject->ActiveInHierarchy())
                    add(pad->Name() + "'s side pad", written->keptOn->transform->Position(), under(written->keptOn),
                        written->keptOn->OnScreen(camera), written->OnScreen(camera),
                        Hud().Area<RoomBesideTheColumns>().IsNewBesideHim(*written->keptOn));
        }
        bool atTheCounter = false;
        for (const Ref<MarkOnTheFloor>& mark : FindObjectsOfType<MarkOnTheFloor>()) {
            if (!mark->isStationSpot || !mark->gameObject->ActiveInHierarchy()) continue;
            const Vec3 place = mark->transform->Position();
            const Ref<NavMeshObstacle> station = mark->Station();
            add((station ? station->Name() : mark->transform->Parent()->Name()) + "'s spot", place, under(mark),
                mark->OnScreen(camera), {});
            atTheCounter = atTheCounter || (mark->GetComponentInParent<CounterNode>() &&
                                            Distance(WithY(place, feet.y), feet) <= WORKS_AT);
        }
        for (const Ref<StackInSight>& stack : FindObjectsOfType<StackInSight>())
            if (const Rect food = stack->OnScreen(camera); food.width > 0)
                add(stack->transform->Parent()->Name() + "'s food", stack->transform->Position(), false, food, {});
        for (const Ref<KeptInSight>& watched : FindObjectsOfType<KeptInSight>())
            if (const Ref<NavMeshObstacle> station = watched->GetComponentInParent<NavMeshObstacle>();
                station && std::ranges::any_of(station->GetComponentsInChildren<MarkOnTheFloor>(),
                                               [](const Ref<MarkOnTheFloor>& mark) { return mark->isStationSpot; }))
                if (const Rect box = watched->OnScreen(camera); box.width > 0)
                    add(station->Name() + "'s " + watched->Name(), watched->transform->Position(), false, box, {});
        for (const Ref<Table>& table : FindObjectsOfType<Table>())
            if (table->grade != Table::NOT_BUILT && (table->garbage || table->HasGuest(ECustomerType::Table)))
                add("a table with work", table->transform->Position(), false, OnScreenBox(table->transform), {});
        for (const Ref<Counter>& counter : FindObjectsOfType<Counter>())
            for (const Vec3& place : TheHeadOfTheLine(*counter)) {
                const Vec2 low = OnScreenAt(place), high = OnScreenAt(place + Vec::UP * GUEST_HEIGHT);
                add("a guest in the line", place, false, Rect::FromMinMax(glm::min(low, high), glm::max(low, high)),
                    {});
            }
        // And the first cars in each drive-through's line, which he sells to at its window, drawn where they stop in
        // it, as the guests are: the view frames one that drives up where it is to stand.
        for (const Ref<DriveCarCounter>& window : FindObjectsOfType<DriveCarCounter>())
            for (int car = 0; car < std::min(static_cast<int>(window->carList.size()), CARS_KEPT); ++car)
                if (const std::optional<Vec3> place =
                        QueueTarget(window->driveInPath, Singletons::driveCarSpawner()->carSize, car,
                                    static_cast<int>(window->driveInPath.size()) - 1)) {
                    const Ref<Transform>& drawn = window->carList[car]->transform;
                    Rect box = OnScreenBox(drawn);
                    const Vec2 by = OnScreenAt(*place) - OnScreenAt(WithY(drawn->Position(), place->y));
                    box.x += by.x;
                    box.y += by.y;
                    add("a car in the drive-through's line", *place, false, box, {});
                }
        // A pad new beside him and what the guide points at come first within his reach; further off, after what he
        // works at.
        const auto rank = [&](const Judged& mark) {
            return std::tuple(!mark.isNew && (!mark.pointedAt || mark.distance > WORK_REACH), mark.distance);
        };
        const auto crowdedOut = [&](const Judged& mark) {
            return std::ranges::any_of(marks, [&](const Judged& other) {
                if (rank(other) >= rank(mark)) return false;
                return !FitBesideTheColumns(mark.drawn, other.drawn);
            });
        };
        const auto judge = [&](const std::string& what, const Rect& box, const std::string& where) {
            for (const auto& [name, button] : buttons)
                // One shrunk to nothing, as while it pops in or out, lies over nothing.
                if (button.width > 0 && button.height > 0 && button.Overlaps(box))
                    faults.try_emplace(what + " lies under " + name, where);
        };
        for (const Judged& mark : marks) {
            const std::string where = Format(" at {0},{1} with the chef at {2},{3}", mark.drawn.Center().x,
                                             mark.drawn.Center().y, feet.x, feet.z);
            if (crowdedOut(mark)) {
                ++crowded;
                continue;
            }
            // One that no view keeping him near the middle could show with what comes out before it is crowded out
            // too; what the guide points at further off, the pointer beside him leads to instead.
            const auto underAButton = [&](const Rect& box) {
                return std::ranges::any_of(buttons, [&](const auto& button) {
                    return button.second.width > 0 && button.second.height > 0 && button.second.Overlaps(box);
                });
            };
            if (underAButton(mark.drawn) || (mark.written.width > 0 && underAButton(mark.written))) {
                std::vector<Rect> before;
                for (const Judged& other : marks)
                    if (rank(other) < rank(mark)) before.push_back(other.drawn);
                if (!SomeViewBesideTheChefShows(mark.drawn, before)) {
                    ++crowded;
                    const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
                    if (mark.pointedAt && mark.distance > WORK_REACH &&
                        (arrow->IsTargetInSight() || !pointer || !pointer->gameObject->ActiveInHierarchy()))
                        faults.try_emplace(mark.name + " lies where no view beside the chef shows it, with no pointer",
                                           where);
                    continue;
                }
            }
            ++judged;
            if (mark.name == "a guest in the line" && atTheCounter) ++lines;
            judge(mark.name, mark.drawn, where);
            if (mark.written.width > 0) judge(mark.name + "'s price", mark.written, where);
        }
    }

    std::vector<std::string> Faults() const {
        std::vector<std::string> found;
        for (const auto& [what, where] : faults) found.push_back(what + where);
        return found;
    }
};

// What the view is judged by lies clear of every button (`TheView`), and the chef stands near the screen's middle.
void ExpectTheViewClearWithTheChefNearTheMiddle() {
    TheView view;
    view.Judge();
    EXPECT_GT(view.judged, 3);
    EXPECT_THAT(view.Faults(), testing::IsEmpty());
    const float chef = OnScreenAt(CurPlayer().transform->Position()).x;
    EXPECT_GT(chef, Screen::Size().x * 0.2f);
    EXPECT_LT(chef, Screen::Size().x * 0.8f);
}

// What the watchers of the bot's play look at from one frame to the next: whether the game shows its world, and whether
// the chef and the guide's arrow stand where they stood in the frame before.
struct BotWatch {
    static constexpr float STILL = 0.01f, GUIDE_STILL = 0.5f;
    Vec3 last{0};
    std::optional<Vec3> lastTarget;

    static bool Shows() {
        return Singletons::followCamera() && Singletons::uiManager() && Singletons::guideManager() &&
               Singletons::joystick() && Singletons::gameManager() && Game().curPlayer && Camera::Main();
    }
    // The view answers what the guide points at once it has seen it, as it answers where the chef stands: a target
    // that the guide took in this frame, even for that frame alone, counts as a move.
    bool StandsStill() {
        const Vec3 feet = CurPlayer().transform->Position();
        const Ref<GuideArrow> arrow = Guides().Arrow();
        const std::optional<Vec3> target = arrow && arrow->gameObject->ActiveInHierarchy()
                                               ? std::optional(WithY(arrow->transform->Position(), 0))
                                               : std::nullopt;
        const bool guideStill =
            target.has_value() == lastTarget.has_value() && (!target || Distance(*target, *lastTarget) < GUIDE_STILL);
        lastTarget = target;
        const bool still = Distance(feet, last) < STILL && Singletons::joystick()->IsClear() && guideStill;
        last = feet;
        return still;
    }
};

class PadsClearOfTheButtons : public Play, public testing::WithParamInterface<BotCase> {};

// Once the chef stands, what the view is judged by (`TheView`) lies clear of every button of the HUD wherever the bot
// stands as it plays a stage, with the banner shown at the foot of the screen: the goal's button above the banner,
// which stands apart from the side columns, counted as open floor, and the packing table's pad lay under it. A later
// stage is played from its opening with its columns as full as they grow once its events are on: on Copper Kettle
// players saw its counter and its line under the right column, the till under the goal's button and a table that the
// chef cleared under the share button, and on the ninth restaurant its first table under the money counter, its bin
// under the jewels' and its machine under the gift button, where only the pads and, at the till, the line were judged.
TEST_P(PadsClearOfTheButtons, WhereverTheChefStandsAsTheBotPlays) {
    constexpr float RESTED_SECONDS = 1, STAGE_LIMIT_SECONDS = 3600;
    const BotCase& what = GetParam();
    game.screenSize = what.shape;
    game.frameSeconds = 1 / 30.f;
    LaunchNewOn(what.stageId);
    if (what.stageId != 0) ShowTheFullColumns();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    Bot bot(game);
    const size_t fullColumns = what.stageId == 0 ? 0 : HudButtons().size();

    BotWatch watch;
    float rested = 0;
    TheView view;
    game.afterFrame = [&] {
        if (!BotWatch::Shows()) return;
        // A target that the guide took, as where the chef stands, is judged once it has stood for the rest.
        rested = watch.StandsStill() ? rested + game.frameSeconds : 0;
        const FollowCamera& rig = GameCamera();
        const RoomBesideTheColumns& framing = Hud().Area<RoomBesideTheColumns>();
        if (rested < RESTED_SECONDS || rig.IsFocusing() || rig.IsLerp() || !rig.FramesThePlayer() || IsWorldCovered() ||
            framing.Shift() != framing.Goal() || framing.Widening() != framing.WideningGoal())
            return;
        if (const size_t shown = HudButtons().size(); shown < fullColumns)
            view.faults.try_emplace("the columns lost a button", Format(" with {0} of {1} shown", shown, fullColumns));
        view.Judge();
    };
    // Copper Kettle to nine tenths of its stage, where its line stood under the right column beside a chef at the
    // grill; the ninth restaurant as far as its cashier, its districts' pads and its line have shown, which keeps the
    // run short.
    const int goal = what.stageId == 0 ? 100 : what.stageId == NINTH_RESTAURANT ? 60 : 90;
    bot.PlayUntil([goal] { return Game().Flow().stageProgress >= goal; }, STAGE_LIMIT_SECONDS);
    game.afterFrame = {};

    EXPECT_GT(view.judged, 0);
    EXPECT_LT(view.crowded, view.judged) << "most pads were crowded out";
    EXPECT_GT(view.lines, 0) << "the chef never rested at the counter";
    EXPECT_THAT(view.Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, PadsClearOfTheButtons,
                         testing::Values(BotCase{"FirstStage_540x960", 0, {540, 960}},
                                         BotCase{"FirstStage_1280x720", 0, {1280, 720}},
                                         BotCase{"PetitSoleil_540x960", PETIT_SOLEIL, {540, 960}},
                                         BotCase{"CopperKettle_540x960", COPPER_KETTLE, {540, 960}},
                                         BotCase{"NinthRestaurant_540x960", NINTH_RESTAURANT, {540, 960}}),
                         [](const auto& info) { return info.param.name; });

class SwayingAsTheBotPlays : public Play, public testing::WithParamInterface<BotCase> {};

// As the bot plays a later stage with its columns as full as they grow and the banner shown, the view goes back to a
// place or width that it has left no more than twice while the chef stands with the guide pointing at the same place:
// judged by what the screen showed as it slid, what the slide brought into sight and out of it again sent the view
// between two places every other frame for a second at a time on Café Lavande and on Golden Crown, up to 19 times at
// one rest.
TEST_P(SwayingAsTheBotPlays, TheViewGoesNoBackAndForthWhileTheChefStands) {
    constexpr float SETTLING = 0.3f, NEAR = 2, NEAR_WIDTH = 0.005f, JUMP = 8, JUMP_WIDTH = 0.02f;
    constexpr int MOST_RETURNS = 2;
    const BotCase& what = GetParam();
    game.screenSize = what.shape;
    game.frameSeconds = 1 / 30.f;
    LaunchNewOn(what.stageId);
    ShowTheFullColumns();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    Bot bot(game);

    BotWatch watch;
    float still = 0;
    std::vector<std::pair<Vec2, float>> left;
    int returns = 0, most = 0, rests = 0;
    std::string where;
    game.afterFrame = [&] {
        if (!BotWatch::Shows()) return;
        const FollowCamera& rig = GameCamera();
        const bool frames = !rig.IsFocusing() && !rig.IsLerp() && rig.FramesThePlayer() && !IsWorldCovered();
        still = watch.StandsStill() && frames ? still + game.frameSeconds : 0;
        const Vec3 feet = CurPlayer().transform->Position();
        if (still == 0) {
            left.clear();
            returns = 0;
            return;
        }
        if (still < SETTLING) return;
        const RoomBesideTheColumns& framing = Hud().Area<RoomBesideTheColumns>();
        const std::pair goal{framing.Goal(), framing.WideningGoal()};
        const auto at = [&](const std::pair<Vec2, float>& was) {
            return Distance(was.first, goal.first) < NEAR && std::abs(was.second - goal.second) < NEAR_WIDTH;
        };
        if (left.empty()) ++rests;
        // A goal that follows what moves beside him, a few pixels at a time, goes nowhere that it has left.
        if (!left.empty() && Distance(left.back().first, goal.first) <= JUMP &&
            std::abs(left.back().second - goal.second) <= JUMP_WIDTH)
            return;
        if (std::ranges::any_of(left, at) && ++returns > most) {
            most = returns;
            where = Format(" with the chef at {0:F2},{1:F2}", feet.x, feet.z);
        }
        left.push_back(goal);
    };
    // Four fifths of the stage, which the bot reaches on Golden Crown within the hour.
    bot.PlayUntil([] { return Game().Flow().stageProgress >= 80; }, 3600);
    game.afterFrame = {};

    EXPECT_GT(rests, 10) << "the chef hardly rested";
    EXPECT_LE(most, MOST_RETURNS) << "the view went back to where it had left" << where;
}

INSTANTIATE_TEST_SUITE_P(LaterStages, SwayingAsTheBotPlays,
                         testing::Values(BotCase{"CafeLavande_540x960", CAFE_LAVANDE, {540, 960}},
                                         BotCase{"GoldenCrown_540x960", GOLDEN_CROWN, {540, 960}}),
                         [](const auto& info) { return info.param.name; });

// On the fourth restaurant in an upright window, with its columns as full as they grow and the banner shown, the guide
// points at the expansion's pad up at the top left, about 11 m off, while the chef works in the dining room west of
// the counter, whose spots and till, and the machine's spot, stand beside the right column. The floor between the
// columns is too narrow for all of them: the pad came out first and held the counter and its till under the shop's and
// the staff room's buttons and the machine's spot under the delivery button. Once he stands, what he works at shows
// clear of every button (`TheView`), and the guide still points at the pad.
TEST_F(LaterStagePlay, WhatTheChefWorksAtComesOutBeforeAFarTargetOfTheGuides) {
    constexpr int FOURTH_RESTAURANT = 3, EXPANSION_ON_SALE = 6;
    const Vec3 EXPANSION{10.6f, 0, 11.8f};
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(EXPANSION_ON_SALE).OnStage(FOURTH_RESTAURANT).WithMoney(10'000));
    AwaitLoaded();
    StockTheCounter();
    ShowTheFullColumnsAtRest();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    const Ref<GuideArrow> arrow = Guides().Arrow();
    for (const Vec3& stand : {Vec3(5, 0, 1.8f), Vec3(7, 0, 2.8f), Vec3(8, 0, 1.8f)}) {
        SCOPED_TRACE(Format("the chef at {0},{1}", stand.x, stand.z));
        game.WalkTo(WithY(stand, CurPlayer().transform->Position().y));
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(1.5f);
        ASSERT_TRUE(arrow && arrow->gameObject->ActiveInHierarchy()) << "the guide points at nothing";
        ASSERT_LT(Distance(WithY(arrow->transform->Position(), 0), EXPANSION), 1.5f) << "the guide points elsewhere";
        ExpectTheViewClearWithTheChefNearTheMiddle();
    }
}

// Copper Kettle in an upright window at 30 frames a second, its packing table built and one coin held.
class AtCopperKettlesPackingTable : public LaterStagePlay {
protected:
    // With its columns as full as they grow and the banner shown.
    void LaunchWithTheFullColumnsAndTheBanner() {
        constexpr int PACKING_TABLE_BUILT = 30;
        game.screenSize = {540, 960};
        game.frameSeconds = 1 / 30.f;
        game.Launch(saves::StepsDone(PACKING_TABLE_BUILT).OnStage(COPPER_KETTLE).WithMoney(1));
        AwaitLoaded();
        ShowTheFullColumns();
        ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    }
};

// On Copper Kettle in an upright window, with its columns as full as they grow and the banner shown, the chef rests at
// the packing table with the guide pointing at nothing in sight, and the view slides far aside for what lies beside
// him, with the machine further off half past the screen's left edge below the left column. Then the guide comes to
// point at that machine's spot: the view goes on to bring it whole onto the screen, clear of the buttons, where it had
// held its place as it stood at the rest, as it had left the spot that the guide came to point at on Copper Kettle
// under the skin button.
TEST_F(AtCopperKettlesPackingTable, AFarTargetThatTheGuideTakesWhileTheChefStandsComesIntoSight) {
    const Vec3 PACKING_TABLE{-6.6f, 0, 2.1f}, FAR_MACHINE{2.9f, 0, 12.1f};
    ASSERT_NO_FATAL_FAILURE(LaunchWithTheFullColumnsAndTheBanner());
    StockTheCounter();
    CloseWhatComesByItself();
    const Ref<Transform> arrow = Guides().Arrow()->transform;
    arrow->SetPosition(arrow->Position() + Vec3(100, 0, 100));
    game.WalkTo(WithY(PACKING_TABLE, CurPlayer().transform->Position().y));
    CloseWhatComesByItself();
    AwaitCalm();
    AwaitTheViewAtRest();
    const Ref<MarkOnTheFloor> machine = ShownStationSpot(game, [&](const MarkOnTheFloor& mark) {
        return Distance(WithY(mark.transform->Position(), 0), FAR_MACHINE) < 0.5f;
    });
    ASSERT_TRUE(machine) << "no machine's spot at the top left";
    const Camera& camera = *Camera::Main();
    Rect column{};
    for (const Rect& box : HudClearance::SideColumns())
        if (box.Center().x < Screen::Size().x / 2 && (column.width == 0 || box.y < column.y)) column = box;
    // Twice, since the spot's shape on the screen changes with where it lies.
    const Ref<Transform> station = machine->Station()->transform;
    for (int pass = 0; pass < 2; ++pass) {
        const Rect spot = machine->OnScreen(camera);
        const Vec2 goal{-spot.width / 4, column.y - spot.height};
        const Vec3 to = FloorUnder(OnScreenAt(machine->transform->Position()) + goal - spot.Center(),
                                   machine->transform->Position().y);
        station->SetPosition(station->Position() + to - machine->transform->Position());
        game.Step();
    }
    ASSERT_LT(machine->OnScreen(camera).x, 0) << "the machine's spot lies whole on the screen before the guide points";

    arrow->SetPosition(WithY(machine->transform->Position(), arrow->Position().y));
    game.RunFor(1);
    AwaitTheViewAtRest();
    const Rect spot = machine->OnScreen(camera);
    EXPECT_GE(spot.x, 0) << "the machine's spot that the guide points at lies past the screen's left edge";
    ExpectClearOf(HudButtons(), "the machine's spot", spot);
    TheView view;
    view.Judge();
    EXPECT_THAT(view.Faults(), testing::IsEmpty());
}

// Whether the chef takes a short step from his rest before the guide's next step, which the view holds beside him.
class WhatTheGuidesNextStepPointsAt : public AtCopperKettlesPackingTable, public testing::WithParamInterface<bool> {};

// On Copper Kettle in an upright window, with its columns as full as they grow and the banner shown, the chef takes the
// machine's food and rests there, with the guide pointing at the counter, or takes a short step from there, after which
// he stays where he stands on the screen. Then the counter fills, and the guide's next step points at the packing
// table, 14 m off at the bottom left: the view goes on to bring its spot out, held or not, where, framed still for the
// step before, it left the spot under the banner.
TEST_P(WhatTheGuidesNextStepPointsAt, ComesIntoSightWhileTheChefStands) {
    const Vec3 PACKING_TABLE{-6.6f, 0, 2.1f}, MACHINE{2.92f, 0, 12.0f}, COUNTER{4.85f, 0, 6.0f};
    ASSERT_NO_FATAL_FAILURE(LaunchWithTheFullColumnsAndTheBanner());
    CloseWhatComesByItself();
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const auto pointsAt = [&](Vec3 place) {
        return arrow->gameObject->ActiveInHierarchy() && Distance(WithY(arrow->transform->Position(), 0), place) < 1.5f;
    };
    ASSERT_TRUE(game.Eventually([&] { return pointsAt(MACHINE); }, 30)) << "the guide never points at the machine";
    game.WalkTo(WithY(MACHINE, CurPlayer().transform->Position().y));
    ASSERT_TRUE(game.Eventually([&] { return pointsAt(COUNTER); }, 30)) << "the guide never points at the counter";
    game.RunFor(1.5f);
    AwaitTheViewAtRest();
    if (GetParam()) {
        constexpr float DRIFT = 1;
        game.HoldKey(Key::D, 0.3f);
        game.RunFor(0.3f);
        const Vec2 stopped = OnScreenAt(CurPlayer().transform->Position());
        game.RunFor(1.5f);
        AwaitTheViewAtRest();
        ASSERT_LT(glm::distance(OnScreenAt(CurPlayer().transform->Position()), stopped), DRIFT)
            << "the view is not held after the short step";
    }
    ASSERT_TRUE(pointsAt(COUNTER)) << "the guide no longer points at the counter";
    // With the counter full, the food in his hands goes to the packing table.
    StockTheCounter();
    ASSERT_TRUE(game.Eventually([&] { return pointsAt(PACKING_TABLE); }, 5))
        << "the guide never points at the packing table";
    game.RunFor(1.5f);
    AwaitTheViewAtRest();
    const Ref<MarkOnTheFloor> spot = ShownStationSpot(game, [&](const MarkOnTheFloor& mark) {
        return Distance(WithY(mark.transform->Position(), 0), PACKING_TABLE) < 0.5f;
    });
    ASSERT_TRUE(spot) << "no packing table's spot";
    auto buttons = HudButtons();
    buttons.emplace_back("the banner", TheBannerOnScreen());
    ExpectClearOf(buttons, "the packing table's spot", spot->OnScreen(*Camera::Main()));
    TheView view;
    view.Judge();
    EXPECT_THAT(view.Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LaterStages, WhatTheGuidesNextStepPointsAt, testing::Bool(), [](const auto& info) {
    return info.param ? std::string("AfterAShortStep") : std::string("AtTheRest");
});

// On Copper Kettle in an upright window, with its columns as full as they grow and the banner shown, the chef walks
// from the grill's side to beside the bin, from where the second table's pad, on sale, lies down at the right under the
// delivery and wheel buttons, and the grill's spot near the screen's left edge. The view goes far enough for the pad to
// come out, which still leaves most of the grill's spot on the screen: held whole on the screen, the spot kept the pad
// under those buttons.
TEST_F(LaterStagePlay, APadBesideTheChefComesOutThoughWhatHeWorksAtGoesTowardsTheEdge) {
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(4).OnStage(COPPER_KETTLE).WithMoney(1));
    AwaitLoaded();
    StockTheCounter();
    ShowTheFullColumnsAtRest();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    // From the grill's side.
    for (const float x : {6.2f, 8.2f}) game.WalkTo(Vec3(x, CurPlayer().transform->Position().y, 12.3f));
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(1.5f);
    ExpectTheViewClearWithTheChefNearTheMiddle();
}

// On the fourth restaurant in an upright window, with its columns as full as they grow and the banner shown, the chef
// who stands beside the second table's pad, below the counter, sees the bin and the food machine further up the floor,
// more than his few metres off: the machine's spot lay under the offers' buttons at the top of the right column, and
// the bin under the share button, with open floor below that the view could slide down to. Once he stands, every
// station's spot whose middle shows, with its food and till, lies clear of every button.
TEST_F(LaterStagePlay, TheStationsThatTheChefSeesFurtherOffComeOutFromUnderTheButtons) {
    constexpr int FOURTH_RESTAURANT = 3, SECOND_TABLE_ON_SALE = 4;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(SECOND_TABLE_ON_SALE).OnStage(FOURTH_RESTAURANT).WithMoney(1));
    AwaitLoaded();
    StockTheCounter();
    ShowTheFullColumnsAtRest();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    for (const Vec3& stand : {Vec3(2.6f, 0, 0.9f), Vec3(4.4f, 0, 0.4f)}) {
        SCOPED_TRACE(Format("the chef at {0},{1}", stand.x, stand.z));
        game.WalkTo(WithY(stand, CurPlayer().transform->Position().y));
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(1.5f);
        const Camera& camera = *Camera::Main();
        const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
        const auto buttons = HudButtons();
        int judged = 0;
        const auto judge = [&](const std::string& what, const Rect& box) {
            ++judged;
            ExpectClearOf(buttons, what, box);
        };
        for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>()) {
            const Ref<NavMeshObstacle> station = mark->isStationSpot ? mark->Station() : Ref<NavMeshObstacle>();
            if (!station || !mark->gameObject->ActiveInHierarchy() || !screen.Contains(mark->OnScreen(camera).Center()))
                continue;
            judge(station->Name() + "'s spot", mark->OnScreen(camera));
            for (const Ref<StackInSight>& stack : station->GetComponentsInChildren<StackInSight>())
                if (const Rect food = stack->OnScreen(camera); food.width > 0) judge(station->Name() + "'s food", food);
            for (const Ref<KeptInSight>& watched : station->GetComponentsInChildren<KeptInSight>())
                if (const Rect box = watched->OnScreen(camera); box.width > 0)
                    judge(station->Name() + "'s " + watched->Name(), box);
        }
        EXPECT_GE(judged, 4) << "the counter, its till, the bin and the machine";
        const float chef = OnScreenAt(CurPlayer().transform->Position()).x;
        EXPECT_GT(chef, Screen::Size().x * 0.2f);
        EXPECT_LT(chef, Screen::Size().x * 0.8f);
    }
}

// On Café Lavande, with the staff office on sale, the chef stands beside the first table, from where its pad lies up
// towards the screen's top left corner, further off than the spots that he works at: once he stands, its tile and its
// price show clear of every button of the HUD, and he stays near the middle, as far out as the counter's food within
// his reach may take him. It lay under the profile button.
TEST_F(LaterStagePlay, TheStaffOfficesPadComesOutFromUnderTheProfileButtonBesideTheFirstTable) {
    constexpr int STAFF_OFFICE_ON_SALE = 6;
    const Vec3 BESIDE_THE_FIRST_TABLE{12.4f, 0, -1.1f}, STAFF_OFFICE{22.5f, 0, -6.6f};
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(STAFF_OFFICE_ON_SALE).OnStage(CAFE_LAVANDE).WithMoney(1).WithoutGuide());
    AwaitLoaded();
    StockTheCounter();
    CloseWhatComesByItself();
    AwaitCalm();
    const PadOnSale pad = PadNear(game, STAFF_OFFICE);
    ASSERT_TRUE(pad.pad);
    game.WalkTo(WithY(BESIDE_THE_FIRST_TABLE, CurPlayer().transform->Position().y));
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(1.5f);

    const Camera& camera = *Camera::Main();
    const Rect tile = pad.tile->OnScreen(camera);
    const Rect price = pad.pad->GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->OnScreen(camera);
    const Vec3 feet = CurPlayer().transform->Position();
    const std::string where =
        Format(" with its tile at {0},{1} to {2},{3}, {4} m from the chef", tile.x, tile.y, tile.Max().x, tile.Max().y,
               Distance(WithY(pad.pad->transform->Position(), feet.y), feet));
    ASSERT_TRUE(Rect::FromMinMax({0, 0}, Screen::Size()).Overlaps(tile)) << where;
    EXPECT_GT(price.width, 0) << "its price is hidden" << where;
    for (const auto& [name, box] : HudButtons()) {
        EXPECT_FALSE(box.Overlaps(tile)) << pad.pad->Name() << " lies under " << name << where;
        EXPECT_FALSE(price.width > 0 && box.Overlaps(price)) << "its price lies under " << name << where;
    }
    const float chef = OnScreenAt(feet).x;
    EXPECT_GT(chef, Screen::Size().x * 0.2f) << where;
    EXPECT_LT(chef, Screen::Size().x * 0.8f) << where;
}

// A wide window draws the chef about as large as the upright window of the same screen: shown only as large as its
// height allowed, a 1280x720 window drew him 50 px tall against 70 px at 540x960, easily lost among the labels. So it
// stays as the restaurant grows, on a later stage, and once a visit of the camera has flown back to him.
TEST_F(LaterStagePlay, AWideWindowShowsTheChefAboutAsLargeAsAnUprightOne) {
    struct Case {
        const char* what;
        PreparedSave save;
    };
    const std::vector<Case> cases{
        {"a new game", saves::StepsDone(4).WithMoney(0)},
        {"the first restaurant grown", saves::AllBuilt()},
        {"a later stage", saves::OpenForBusiness().WithoutGuide().OnStage(COPPER_KETTLE)},
    };
    const auto chefsHeight = [] {
        const Vec3 feet = CurPlayer().transform->Position();
        return OnScreenAt(feet + Vec::UP * 2.3f).y - OnScreenAt(feet).y;
    };
    // After a flight to the far side of the floor and back.
    const auto afterAVisit = [&] {
        const Vec3 feet = CurPlayer().transform->Position();
        Ref<Transform> farthest;
        for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
            if (!farthest || Distance(mark->transform->Position(), feet) > Distance(farthest->Position(), feet))
                farthest = mark->transform;
        if (!farthest) return 0.f;
        const Vec3 before = Camera::Main()->transform->Position();
        GameCamera().Focus(farthest);
        game.RunFor(0.5f);
        EXPECT_GT(Distance(Camera::Main()->transform->Position(), before), 1) << "the camera never left him";
        AwaitCalm();
        return chefsHeight();
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(at.what);
        game.screenSize = {540, 960};
        game.Launch(at.save);
        AwaitLoaded();
        AwaitCalm();
        const float upright = chefsHeight();
        game.screenSize = {1280, 720};
        game.Relaunch();
        AwaitLoaded();
        AwaitCalm();
        const std::string where = Format("at 1280x720 against {0} px at 540x960", upright);
        for (const float wide : {chefsHeight(), afterAVisit()}) {
            EXPECT_GT(wide, upright * 0.9f) << where;
            EXPECT_LT(wide, upright * 1.1f) << where;
        }
    }
}

class TheFirstRestaurantInAWideWindow : public Play, public testing::WithParamInterface<glm::ivec2> {};

// A wide window shows no more of the floor from top to bottom than an upright one of its height, and its top bar and
// banner take their share of it: with the chef at a table of the first restaurant, its bin, at the far side of the
// kitchen, lay under the star bar. Wherever he stands to work there, every spot within his reach, from the bin to the
// counter and the tables, shows between the bar and the banner, with him near the middle.
TEST_P(TheFirstRestaurantInAWideWindow, ShowsBetweenTheTopBarAndTheBannerWhereverTheChefWorksInIt) {
    constexpr int THREE_TABLES_BUILT = 6;
    // In metres: the spots that the view brings out beside him.
    constexpr float WORK_REACH = 7;
    game.screenSize = GetParam();
    game.Launch(saves::StepsDone(THREE_TABLES_BUILT).WithMoney(0));
    const float banner = ShowTheBanner(game);
    ASSERT_GT(banner, 0) << "the banner never shows";
    std::vector<Ref<MarkOnTheFloor>> spots;
    for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
        if (mark->gameObject->ActiveInHierarchy()) spots.push_back(mark);
    ASSERT_GE(spots.size(), 5u) << "the counter, its till, the machine, the bin and a table";
    const Vec2 screen = Screen::Size();
    const Rect band = Rect::FromMinMax({0, banner}, {screen.x, HudClearance::TopBarLine(screen)});

    for (const Ref<MarkOnTheFloor>& stand : spots) {
        const Vec3 at = stand->transform->Position();
        SCOPED_TRACE(Format("the chef at {0},{1}", at.x, at.z));
        game.WalkTo(at);
        Hud().Popups().AllClose();
        AwaitCalm();
        game.RunFor(1);
        for (const Ref<MarkOnTheFloor>& mark : spots) {
            const Rect box = mark->OnScreen(*Camera::Main());
            const Vec3 place = mark->transform->Position();
            if (Distance(WithY(place, 0), WithY(at, 0)) > WORK_REACH) continue;
            EXPECT_TRUE(band.Contains(box.Min()) && band.Contains(box.Max()))
                << "the spot at " << place.x << "," << place.z << " lies on the screen from " << box.x << "," << box.y
                << " to " << box.Max().x << "," << box.Max().y << ", not between " << band.y << " and " << band.Max().y;
        }
        const Vec2 chef = OnScreenAt(CurPlayer().transform->Position());
        EXPECT_GT(chef.x, screen.x * 0.25f);
        EXPECT_LT(chef.x, screen.x * 0.75f);
        EXPECT_GT(chef.y, band.y + band.height * 0.25f);
        EXPECT_LT(chef.y, band.Max().y - band.height * 0.25f);
    }
}

// From the tables of the first restaurant grown to five of them, 9 to 11 m above the counter, the counter's spots lay
// under the banner and the developer's button at the left, with the view slid up as far as it may and the floor at
// the top past the bar full of what shows there too. Once he rests at each table, with the guide leading him on, the
// counter's spot nearest him shows clear of the HUD, the view widened a little for it.
TEST_P(TheFirstRestaurantInAWideWindow, ShowsTheCounterBelowTheTablesClearOfTheBanner) {
    constexpr int FIVE_TABLES_BUILT = 20;
    // In metres: as far from the counter as the tables that lie over it stand.
    constexpr float COUNTER_REACH = 12;
    game.screenSize = GetParam();
    game.developer = true;
    game.Launch(saves::StepsDone(FIVE_TABLES_BUILT).WithMoney(0));
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    Hud().Popups().AllClose();
    AwaitCalm();
    const std::vector<Ref<MarkOnTheFloor>> counter =
        game.Find<CounterNode>()->GetComponentsInChildren<MarkOnTheFloor>();
    ASSERT_FALSE(counter.empty());
    int judged = 0;
    for (const Ref<Table>& table : game.FindAll<Table>()) {
        if (table->grade == Table::NOT_BUILT || !table->gameObject->ActiveInHierarchy()) continue;
        game.WalkTo(table->transform->Position() + Vec3(1.2f, 0, 0));
        Hud().Popups().AllClose();
        AwaitCalm();
        game.RunFor(2);
        const Vec3 feet = CurPlayer().transform->Position();
        const auto nearest = std::ranges::min(counter, {}, [&](const Ref<MarkOnTheFloor>& mark) {
            return Distance(WithY(mark->transform->Position(), feet.y), feet);
        });
        if (Distance(WithY(nearest->transform->Position(), feet.y), feet) > COUNTER_REACH) continue;
        ++judged;
        const Rect box = nearest->OnScreen(*Camera::Main());
        EXPECT_FALSE(HudClearance::UnderTheHud(box.Min(), box.Max()))
            << "with the chef at " << feet.x << "," << feet.z << " the counter's spot lies on the screen from " << box.x
            << "," << box.y << " to " << box.Max().x << "," << box.Max().y;
    }
    EXPECT_GE(judged, 3);
}

// A wide window shows little of the floor from top to bottom: resting at the first restaurant's stations, with the view
// slid for the counter and its line below him, the chef sees the pads on sale beyond his reach, the expansion's and the
// kiosk's, 9 to 17 m off, cut by the top edge and the star bar, bare tiles with their prices hidden. The view neither
// widens nor slides further for a pad so far off, which would draw him smaller than in an upright window or take what
// he works at under the banner; the guide leads there once he can pay it, and as he walks that way, the view gliding
// ahead of him, the pad shows with its price within a few steps, or a quarter of the way to one further off: gliding
// back to the middle, it showed the kiosk's pad from the counter only once he had walked 6.2 m of 16.7.
TEST_P(TheFirstRestaurantInAWideWindow, AFarPadCutAtTheTopShowsWholeAFewStepsTowardsIt) {
    constexpr int FIVE_TABLES_BUILT = 20;
    // In metres: beyond the reach within which the view brings out the pads beside him; and a few steps, or for one
    // further off a quarter of the way there.
    constexpr float FAR = 7, FEW_STEPS = 3, SHARE_OF_THE_WAY = 0.25f;
    game.screenSize = GetParam();
    game.Launch(saves::StepsDone(FIVE_TABLES_BUILT).WithMoney(0));
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    Hud().Popups().AllClose();
    AwaitCalm();
    std::vector<Ref<PayArea>> pads;
    for (const Ref<PayArea>& pad : game.FindAll<PayArea>())
        if (pad->GetComponentInChildren<MarkOnTheFloor>() && pad->GetComponentInChildren<PadFace>() &&
            Bot::IsOnSale(*pad))
            pads.push_back(pad);
    ASSERT_FALSE(pads.empty()) << "no pad on sale";
    std::vector<Vec3> spots;
    for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
        if (mark->isStationSpot && mark->gameObject->ActiveInHierarchy()) spots.push_back(mark->transform->Position());
    const Vec2 screen = Screen::Size();
    const float top = HudClearance::TopBarLine(screen);
    // With its price, and its tile's middle on the screen below the top bar: a price hides where it would lie under
    // the HUD or past the screen's edge.
    const auto shown = [&](const PayArea& pad) {
        const Vec2 middle = pad.GetComponentInChildren<MarkOnTheFloor>()->OnScreen(*Camera::Main()).Center();
        return middle.y <= top && middle.x >= 0 && middle.x <= screen.x &&
               !pad.GetComponentInChildren<PadFace>()->GetComponent<HiddenUnderTheHud>()->IsHidden();
    };
    const auto flat = [](Vec3 place) { return WithY(place, 0); };
    int judged = 0;
    for (const Vec3& spot : spots)
        for (const Ref<PayArea>& pad : pads) {
            const Vec3 goal = pad->GetComponentInChildren<MarkOnTheFloor>()->transform->Position();
            if (Distance(flat(spot), flat(goal)) < FAR) continue;
            game.WalkTo(spot);
            Hud().Popups().AllClose();
            AwaitCalm();
            game.RunFor(2);
            const Rect box = pad->GetComponentInChildren<MarkOnTheFloor>()->OnScreen(*Camera::Main());
            // Cut at the top: some of its tile on the screen, not all of it with its price below the bar.
            if (shown(*pad) || box.y >= screen.y || box.Max().y <= top || box.x >= screen.x || box.Max().x <= 0)
                continue;
            ++judged;
            const Vec3 from = CurPlayer().transform->Position();
            SCOPED_TRACE(Format("{0} at {1},{2} from {3},{4}", pad->Name(), goal.x, goal.z, from.x, from.z));
            // On his way there, how far he has walked once it shows whole.
            float walked = 0;
            std::optional<float> seen;
            Vec3 last = from;
            game.afterFrame = [&] {
                const Vec3 feet = CurPlayer().transform->Position();
                walked += Distance(flat(feet), flat(last));
                last = feet;
                if (!seen && shown(*pad)) seen = walked;
            };
            game.WalkTo(goal);
            game.afterFrame = {};
            ASSERT_TRUE(seen) << "it never showed whole";
            EXPECT_LE(*seen, glm::max(FEW_STEPS, Distance(flat(from), flat(goal)) * SHARE_OF_THE_WAY));
        }
    EXPECT_GE(judged, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, TheFirstRestaurantInAWideWindow,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1920, 1080}), [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace

// On Copper Kettle in an upright window, with its columns as full as they grow, the chef who rests at the grill sees
// what he works at beside it clear of every button of the HUD: the counter's stack, its till and cashier and the head
// of its line, and so do the pads on sale near him whose middle shows. From the grill, with the staff office's pad at
// the screen's left edge on sale, the counter's stack lay under the staff and map buttons.
TEST_F(LaterStagePlay, WhatTheChefWorksAtFromCopperKettlesGrillShowsClearOfTheButtons) {
    constexpr float WORK_REACH = 7, GUEST_HEIGHT = 1.6f;
    game.screenSize = {540, 960};
    for (const int steps : {4, 6, 8}) {
        SCOPED_TRACE(Format("{0} steps done", steps));
        game.Launch(saves::StepsDone(steps).OnStage(COPPER_KETTLE).WithMoney(1).WithoutGuide());
        AwaitLoaded();
        StockTheCounter();
        ShowTheFullColumnsAtRest();
        game.WalkTo(game.Find<CoffeeMachine>()->GetComponentInChildren<MarkOnTheFloor>()->transform->Position());
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(1.5f);
        const Camera& camera = *Camera::Main();
        const Vec3 chef = CurPlayer().transform->Position();
        const auto buttons = HudButtons();
        const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
        const auto judge = [&](const std::string& what, const Rect& box, Vec3 place) {
            if (Distance(WithY(place, chef.y), chef) > WORK_REACH) return;
            ExpectClearOf(buttons, what, box);
        };
        const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
        for (const Ref<StackInSight>& stack : counter->GetComponentsInChildren<StackInSight>())
            if (const Rect food = stack->OnScreen(camera); food.width > 0)
                judge("the counter's food", food, stack->transform->Position());
        for (const Ref<KeptInSight>& watched : counter->GetComponentsInChildren<KeptInSight>())
            if (const Rect box = watched->OnScreen(camera); box.width > 0)
                judge("the counter's " + watched->Name(), box, watched->transform->Position());
        for (const Vec3& place : TheHeadOfTheLine(*counter)) {
            const Vec2 low = OnScreenAt(place), high = OnScreenAt(place + Vec::UP * GUEST_HEIGHT);
            judge("a guest in the line", Rect::FromMinMax(glm::min(low, high), glm::max(low, high)), place);
        }
        for (const Ref<PayArea>& pad : game.FindAll<PayArea>()) {
            const Ref<MarkOnTheFloor> tile = pad->GetComponentInChildren<MarkOnTheFloor>();
            if (!tile || !pad->gameObject->ActiveInHierarchy() || !Bot::IsOnSale(*pad) ||
                Distance(WithY(pad->transform->Position(), chef.y), chef) > WORK_REACH)
                continue;
            const Rect box = tile->OnScreen(camera);
            if (screen.Contains(box.Center())) judge(pad->Name(), box, pad->transform->Position());
        }
        const float across = OnScreenAt(chef).x;
        EXPECT_GT(across, Screen::Size().x * 0.2f);
        EXPECT_LT(across, Screen::Size().x * 0.8f);
    }
}

// On Copper Kettle in an upright window, with the columns that the stage itself shows and the banner, the chef who
// rests beside the grill sees the counter's food down at the right under the delivery and shop buttons, a little
// further out than any slide that keeps him near the middle brings it from: the view widens, by no more than a tenth,
// until everything that he works at shows clear, and then holds as wide while he stands.
TEST_F(LaterStagePlay, TheViewWidensALittleWhereNoSlideBringsOutWhatTheChefWorksAt) {
    constexpr float WIDEST = 1.1f;
    game.screenSize = {540, 960};
    for (const int steps : {8, 9}) {
        SCOPED_TRACE(Format("{0} steps done", steps));
        game.Launch(saves::StepsDone(steps).OnStage(COPPER_KETTLE).WithMoney(1).WithoutGuide());
        AwaitLoaded();
        StockTheCounter();
        ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
        game.WalkTo(Vec3(1.1f, CurPlayer().transform->Position().y, 12));
        // With the counter's food as it was stocked, before guests walk in and take it.
        CloseWhatComesByItself(TheLaunch::Keep);
        AwaitCalm();
        game.RunFor(6);
        ExpectTheViewClearWithTheChefNearTheMiddle();
        const Camera& camera = *Camera::Main();
        const auto buttons = HudButtons();
        const auto judge = [&](const std::string& what, const Rect& box) { ExpectClearOf(buttons, what, box); };
        const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
        for (const Ref<StackInSight>& stack : counter->GetComponentsInChildren<StackInSight>())
            if (const Rect food = stack->OnScreen(camera); food.width > 0) judge("the counter's food", food);
        for (const Ref<KeptInSight>& watched : counter->GetComponentsInChildren<KeptInSight>())
            if (const Rect box = watched->OnScreen(camera); box.width > 0)
                judge("the counter's " + watched->Name(), box);
        const float widening = Camera::Main()->widening;
        EXPECT_GT(widening, 1);
        EXPECT_LE(widening, WIDEST);
        game.RunFor(3);
        EXPECT_EQ(Camera::Main()->widening, widening) << "the view breathes while the chef stands";
        EXPECT_GT(PlayerAttention::PlayOwedAfterTheLaunch(), 0) << "played past the launch's first moments";
    }
}

// Come to rest from a short step, the chef stays where he stands on the screen wherever that leaves what the view is
// judged by (`TheView`) clear: slid on once he had stopped, the view moved 13 px on the average after each short drag
// on the first stage and 67 px on Copper Kettle, which players took for a camera lagging behind him. So it does after
// a drag that takes him 1.5 to 2 m and a key held for half a second: held for only 1.5 m, the view glided back for the
// rest of such a step and slid on by 30 to 90 px once he had stopped.
TEST_F(Play, AfterAShortStepTheChefStaysWhereHeStandsOnTheScreen) {
    constexpr float STOPPED = 0.3f, DRIFT = 1;
    // A flick, let go and pressed again where it ended; a drag held down where it goes; a key held.
    enum class How { Flick, Drag, Key };
    struct Step {
        How how;
        Vec2 push;
        float held;
        Key key = Key::W;
    };
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(14).WithMoney(1).WithoutGuide());
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    game.WalkTo(
        Game().Objects().zoneCoffeeMachines[0].at(0)->GetComponentInChildren<MarkOnTheFloor>()->transform->Position());
    CloseWhatComesByItself();
    AwaitCalm();
    const Vec2 thumb(270, 300);
    for (const Step& step :
         {Step{How::Flick, {30, 0}, 0.3f}, Step{How::Flick, {0, 45}, 0.3f}, Step{How::Flick, {0, -45}, 0.3f},
          Step{How::Drag, {0, 50}, 0.45f}, Step{How::Drag, {-40, 0}, 0.45f}, Step{How::Drag, {0, -50}, 0.45f},
          Step{How::Key, {}, 0.5f, Key::D}, Step{How::Key, {}, 0.5f, Key::S}, Step{How::Key, {}, 0.5f, Key::A},
          Step{How::Key, {}, 0.5f, Key::W}}) {
        const Vec3 from = CurPlayer().transform->Position();
        if (step.how == How::Key) {
            game.HoldKey(step.key, step.held);
        } else if (step.how == How::Flick) {
            game.Drag(thumb, thumb + step.push, 0.2f);
            game.FingerDown(thumb + step.push);
            game.RunFor(step.held);
            game.FingerUp();
        } else {
            constexpr int MOVES = 12;
            game.FingerDown(thumb);
            for (int move = 1; move <= MOVES; ++move)
                game.FingerMove(thumb + step.push * (static_cast<float>(move) / MOVES));
            game.RunFor(step.held);
            game.FingerUp();
        }
        game.RunFor(STOPPED);
        SCOPED_TRACE(Format("a step of {0} m", Distance(WithY(CurPlayer().transform->Position(), 0), WithY(from, 0))));
        const Vec2 stopped = OnScreenAt(CurPlayer().transform->Position());
        game.RunFor(2);
        EXPECT_LT(glm::distance(OnScreenAt(CurPlayer().transform->Position()), stopped), DRIFT)
            << "the view slides on once the chef has stopped";
        TheView view;
        view.Judge();
        EXPECT_THAT(view.Faults(), testing::IsEmpty());
    }
}

// While the chef stands at the till with the view at rest beside him, the guide shows another step as he sells:
// the view goes on to frame what it points at and puts on sale slowly, so that the room hardly moves under a player
// who stands to look. Slid as on his coming to rest, it moved him 49 px on the screen in half a second on Highway Diner
// and on the ninth restaurant.
class TheGuidesNextStep : public LaterStagePlay, public testing::WithParamInterface<int> {};

TEST_P(TheGuidesNextStep, HardlyMovesTheRoomUnderAChefWhoStandsAtTheTill) {
    constexpr int HALF_A_SECOND = 30, STOOD = 480;
    constexpr float MOST = 25, NUDGED = 0.05f;
    game.screenSize = {540, 960};
    game.Launch(saves::OpenForBusiness().OnStage(GetParam()));
    AwaitLoaded();
    CloseWhatComesByItself();
    AwaitCalm();
    const Ref<MarkOnTheFloor> till = ShownStationSpot(
        game, [](const MarkOnTheFloor& mark) { return mark.transform->Parent()->Name() == "SellBoard"; });
    ASSERT_TRUE(till) << "no till";
    // With food from the machine, which the guests at the till wait for.
    game.WalkTo(
        Game().Objects().zoneCoffeeMachines[0].at(0)->GetComponentInChildren<MarkOnTheFloor>()->transform->Position());
    game.RunFor(8);
    game.WalkTo(till->transform->Position());
    const RoomBesideTheColumns& framing = Hud().Area<RoomBesideTheColumns>();
    ASSERT_TRUE(game.Eventually(
        [&] { return framing.Shift() == framing.Goal() && framing.Widening() == framing.WideningGoal(); }, 3))
        << "the view never came to rest";
    const Guide* const shown = Guides().ShownGuide();
    const Vec3 feet = CurPlayer().transform->Position();
    bool another = false;
    // Where he shows in the last frames in which only the view beside the columns could move him on the screen.
    std::deque<Vec2> seen;
    float most = 0;
    for (int frame = 0; frame < STOOD; ++frame) {
        game.Step();
        another = another || Guides().ShownGuide() != shown;
        if (GameCamera().IsFocusing() || IsWorldCovered() ||
            Distance(CurPlayer().transform->Position(), feet) > NUDGED) {
            seen.clear();
            continue;
        }
        seen.push_back(OnScreenAt(CurPlayer().transform->Position()));
        if (seen.size() <= HALF_A_SECOND) continue;
        seen.pop_front();
        most = glm::max(most, glm::distance(seen.front(), seen.back()));
    }
    ASSERT_TRUE(another) << "the guide showed no other step while he stood";
    EXPECT_LT(most, MOST) << "the view moved him " << most << " px on the screen in half a second";
}

INSTANTIATE_TEST_SUITE_P(LaterStages, TheGuidesNextStep, testing::Values(1, NINTH_RESTAURANT),
                         [](const auto& info) { return info.param == 1 ? "HighwayDiner" : "NinthRestaurant"; });

// In a wide window, which shows little of the floor from top to bottom, what the guide points at further off may lie
// past the banner where no slide up brings it out: on the first stage, from the second machine, the packing table that
// the guide led to lay under the banner 12 m off, with the arrow pointing into the banner. The view widens a little,
// once, to show it, with the chef near the middle, and holds as he stands.
TEST_F(Play, AWideWindowWidensALittleForWhatTheGuidePointsAtPastTheBanner) {
    constexpr int SECOND_MACHINE_BUILT = 18;
    constexpr float WIDEST = 1.1f;
    game.screenSize = {1280, 720};
    game.Launch(saves::StepsDone(SECOND_MACHINE_BUILT).WithMoney(0));
    const float banner = ShowTheBanner(game);
    ASSERT_GT(banner, 0) << "the banner never shows";
    const Ref<PackageTable> packing = Game().Objects().zonePackageTables[0].at(0);
    const Ref<CoffeeMachine> second = Game().Objects().zoneCoffeeMachines[0].at(1);
    ASSERT_TRUE(packing->gameObject->ActiveInHierarchy() && second->gameObject->ActiveInHierarchy());
    const Ref<MarkOnTheFloor> spot = packing->GetComponentInChildren<MarkOnTheFloor>();
    game.WalkTo(second->GetComponentInChildren<MarkOnTheFloor>()->transform->Position());
    Hud().Popups().AllClose();
    AwaitCalm();
    game.RunFor(4);
    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_TRUE(arrow && arrow->gameObject->ActiveInHierarchy());
    ASSERT_LT(Distance(WithY(arrow->transform->Position(), 0), WithY(spot->transform->Position(), 0)), 1.5f)
        << "the guide leads elsewhere";

    const Rect box = spot->OnScreen(*Camera::Main());
    const Vec2 screen = Screen::Size();
    EXPECT_GT(box.y, banner) << "the packing table's spot lies under the banner, from " << box.y << " to "
                             << box.Max().y;
    EXPECT_LT(box.Max().y, HudClearance::TopBarLine(screen));
    const Vec2 chef = OnScreenAt(CurPlayer().transform->Position());
    EXPECT_GT(chef.x, screen.x * 0.25f);
    EXPECT_LT(chef.x, screen.x * 0.75f);
    EXPECT_GT(chef.y, banner);
    const float widening = Camera::Main()->widening;
    EXPECT_LE(widening, WIDEST);
    game.RunFor(3);
    EXPECT_EQ(Camera::Main()->widening, widening) << "the view breathes while the chef stands";
    EXPECT_EQ(spot->OnScreen(*Camera::Main()).Center(), box.Center()) << "the view slides while the chef stands";
}

namespace {

// The stations whose spots show, each once: those within `reach` of the chef, or those beyond it.
std::vector<Ref<NavMeshObstacle>> StationsAround(Vec3 chef, float reach, bool within) {
    std::vector<Ref<NavMeshObstacle>> bodies;
    for (const Ref<MarkOnTheFloor>& mark : FindObjectsOfType<MarkOnTheFloor>())
        if (const Ref<NavMeshObstacle> body = mark->Station();
            body && mark->gameObject->ActiveInHierarchy() && std::ranges::find(bodies, body) == bodies.end() &&
            (Distance(WithY(body->transform->Position(), chef.y), chef) <= reach) == within)
            bodies.push_back(body);
    return bodies;
}

}  // namespace

struct ModelsCase {
    std::string name;
    int stageId, steps;
    // The station whose spot the chef rests on.
    std::function<Ref<Component>()> station;
    // With the guide leading on, to a target further off.
    bool guided = false;
    // The stations whose spots he rests on first, in turn.
    std::vector<std::function<Ref<Component>()>> via = {};
};

// The first `stops` of a round of Copper Kettle's stations: the bin, the first grill, the counter, the drive-through,
// the packing table, the western grill and the take-out table.
std::vector<std::function<Ref<Component>()>> RoundOfCopperKettle(size_t stops) {
    std::vector<std::function<Ref<Component>()>> round{
        [] { return Ref<Component>(FindObjectOfType<TrashBox>()); },
        [] { return Ref<Component>(Game().Objects().zoneCoffeeMachines[0].at(0)); },
        [] { return Ref<Component>(Game().Objects().zoneCounters[0].at(0)); },
        [] { return Ref<Component>(Game().Objects().zoneDriveCarCounters[0].at(0)); },
        [] { return Ref<Component>(Game().Objects().zonePackageTables[0].at(0)); },
        [] { return Ref<Component>(Game().Objects().zoneCoffeeMachines[0].at(1)); },
        [] { return Ref<Component>(FindObjectOfType<TakeOutTable>()); }};
    round.resize(stops);
    return round;
}

// On Copper Kettle, the grill furthest east, beside the take-out table.
Ref<Component> TheEasternGrill() {
    Ref<CoffeeMachine> east;
    for (const Ref<CoffeeMachine>& grill : Game().Objects().zoneCoffeeMachines[0])
        if (grill->gameObject->ActiveInHierarchy() &&
            (!east || grill->transform->Position().x > east->transform->Position().x))
            east = grill;
    return east;
}

void PrintTo(const ModelsCase& what, std::ostream* out) { *out << what.name; }

class TheStationsModels : public LaterStagePlay, public testing::WithParamInterface<ModelsCase> {};

// In an upright window with the banner shown, and on a later stage with its columns as full as they grow, the chef who
// rests at a station sees the models of the stations near him clear of every button, where the floor between the
// columns has room for them beside what he works at. With only their spots, food and tills framed, on the first stage
// the machine's far end lay under the staff button from the bin; on the fourth restaurant the machine under the x2,
// the delivery and the event's buttons from the bin; on Copper Kettle the counter's end under the shop and the staff
// buttons from the grill, and the drive-through's window under the map's button from the packing table. With the guide
// leading to a target further off that lay past the screen's edge, the models waited for it: from Copper Kettle's
// packing table the drive-through's window lay under the staff button, and from its eastern grill the take-out table
// under the delivery button.
TEST_P(TheStationsModels, ShowClearOfTheButtonsWhereTheChefRests) {
    constexpr float WORK_REACH = 7;
    const ModelsCase& what = GetParam();
    game.screenSize = {540, 960};
    const auto save = saves::StepsDone(what.steps).OnStage(what.stageId).WithMoney(1);
    game.Launch(what.guided ? save : save.WithoutGuide());
    AwaitLoaded();
    StockTheCounter();
    if (what.stageId != 0) ShowTheFullColumns();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    const auto restAt = [&](const Ref<Component>& station) {
        game.WalkTo(station->GetComponentInChildren<MarkOnTheFloor>()->transform->Position());
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(2);
    };
    for (const auto& first : what.via) restAt(first());
    const Ref<Component> station = what.station();
    ASSERT_TRUE(station && station->gameObject->ActiveInHierarchy());
    restAt(station);

    const Vec3 chef = CurPlayer().transform->Position();
    if (what.guided) {
        const Ref<GuideArrow> arrow = Guides().Arrow();
        ASSERT_TRUE(arrow && arrow->gameObject->ActiveInHierarchy()) << "the guide leads nowhere";
        EXPECT_GT(Distance(WithY(arrow->transform->Position(), chef.y), chef), WORK_REACH) << "the guide leads nearby";
    }
    auto buttons = HudButtons();
    buttons.emplace_back("the banner", TheBannerOnScreen());
    const std::vector<Ref<NavMeshObstacle>> bodies = StationsAround(chef, WORK_REACH, true);
    EXPECT_GT(bodies.size(), 1u);
    for (const Ref<NavMeshObstacle>& body : bodies) {
        const Rect model = OnScreenBox(body->transform);
        for (const auto& [name, button] : buttons)
            EXPECT_FALSE(button.width > 0 && button.height > 0 && button.Overlaps(model))
                << body->Name() << "'s model lies under " << name
                << Format(" from {0:F0},{1:F0} to {2:F0},{3:F0}", model.x, model.y, model.Max().x, model.Max().y);
    }
    // And what the view frames otherwise shows as clear, with the chef no nearer the screen's sides.
    TheView view;
    view.Judge();
    EXPECT_THAT(view.Faults(), testing::IsEmpty());
    const float across = OnScreenAt(chef).x;
    EXPECT_GT(across, Screen::Size().x * 0.2f);
    EXPECT_LT(across, Screen::Size().x * 0.8f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TheStationsModels,
    testing::Values(ModelsCase{"PetitSoleil_AtTheBin", PETIT_SOLEIL, 14,
                               [] { return Ref<Component>(FindObjectOfType<TrashBox>()); }},
                    ModelsCase{"PetitSoleil_AtTheFirstMachine", PETIT_SOLEIL, 14,
                               [] { return Ref<Component>(Game().Objects().zoneCoffeeMachines[0].at(0)); }},
                    ModelsCase{"PetitSoleil_AtTheSecondMachine", PETIT_SOLEIL, 14,
                               [] { return Ref<Component>(Game().Objects().zoneCoffeeMachines[0].at(1)); }},
                    ModelsCase{"CopperKettle_AtTheGrill", COPPER_KETTLE, 10,
                               [] { return Ref<Component>(Game().Objects().zoneCoffeeMachines[0].at(0)); }},
                    ModelsCase{"CopperKettle_AtThePackingTable", COPPER_KETTLE, 14,
                               [] { return Ref<Component>(Game().Objects().zonePackageTables[0].at(0)); }},
                    ModelsCase{"CopperKettle_AtTheBin", COPPER_KETTLE, 18,
                               [] { return Ref<Component>(FindObjectOfType<TrashBox>()); }},
                    ModelsCase{"FirstStage_AtTheBin", 0, 22,
                               [] { return Ref<Component>(FindObjectOfType<TrashBox>()); }},
                    ModelsCase{"CopperKettle_AtThePackingTableWithTheGuide", COPPER_KETTLE, 18,
                               [] { return Ref<Component>(Game().Objects().zonePackageTables[0].at(0)); }, true,
                               RoundOfCopperKettle(4)},
                    ModelsCase{"CopperKettle_AtTheEasternGrillWithTheGuide", COPPER_KETTLE, 22, TheEasternGrill, true,
                               RoundOfCopperKettle(7)}),
    [](const auto& info) { return info.param.name; });

// With the chef at rest, those in a line who wait within his reach are drawn clear of every button, and he stands away
// from the screen's sides. Says how many it judged.
template <class Member>
int ExpectTheLineNearTheChefClearOfTheButtons(const std::vector<Ref<Member>>& line, const char* what,
                                              int Member::* index) {
    constexpr float WORK_REACH = 7;
    const Vec3 chef = CurPlayer().transform->Position();
    const auto buttons = HudButtons();
    int judged = 0;
    for (const Ref<Member>& member : line) {
        if (Distance(WithY(member->transform->Position(), chef.y), chef) > WORK_REACH) continue;
        ++judged;
        const Rect drawn = OnScreenBox(member->transform);
        for (const auto& [name, button] : buttons)
            EXPECT_FALSE(button.width > 0 && button.height > 0 && button.Overlaps(drawn))
                << what << " " << (*member).*index << " lies under " << name
                << Format(" from {0},{1} to {2},{3}", drawn.x, drawn.y, drawn.Max().x, drawn.Max().y);
    }
    const float across = OnScreenAt(chef).x;
    EXPECT_GT(across, Screen::Size().x * 0.2f);
    EXPECT_LT(across, Screen::Size().x * 0.8f);
    return judged;
}

struct LineCase {
    std::string name;
    int stageId, steps;
    // Where the chef rests, on the floor.
    Vec3 rest;
};

void PrintTo(const LineCase& what, std::ostream* out) { *out << what.name; }

// Launched on the case's stage with its columns as full as they grow, and with the banner where `banner` says, until
// that many guests stand in the first counter's line, with the chef resting where the case says: the counter.
class RestingBesideALine : public LaterStagePlay, public testing::WithParamInterface<LineCase> {
protected:
    Ref<Counter> RestBesideTheLine(size_t guests, bool banner) {
        const LineCase& what = GetParam();
        game.screenSize = {540, 960};
        game.Launch(saves::StepsDone(what.steps).OnStage(what.stageId).WithMoney(1));
        AwaitLoaded();
        ShowTheFullColumns();
        if (banner) EXPECT_GT(ShowTheBanner(game), 0) << "the banner never shows";
        const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
        game.RunUntil([&] { return counter->customerList.size() >= guests; }, 120);
        CloseWhatComesByItself();
        game.WalkTo(what.rest);
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(2);
        return counter;
    }
};

class TheLine : public RestingBesideALine {};

// With its columns as full as they grow, a later stage shows the guests who stand in the counter's line within the
// chef's reach clear of every button, whole: judged by the place of their feet alone, on Copper Kettle the fourth in
// line stood half under the delivery button beside a chef at the counter, and on Foggy Corner the one at the till under
// the staff button beside a chef at the nearest table.
TEST_P(TheLine, ItsGuestsNearTheChefShowWholeBesideTheColumns) {
    constexpr size_t GUESTS = 4;
    const Ref<Counter> counter = RestBesideTheLine(GUESTS, false);
    EXPECT_GE(
        ExpectTheLineNearTheChefClearOfTheButtons(counter->customerList, "the guest in line", &Customer::customerIndex),
        1);
}

INSTANTIATE_TEST_SUITE_P(LaterStages, TheLine,
                         testing::Values(LineCase{"CopperKettle_AtTheCounter", COPPER_KETTLE, 14, Vec3(4.9f, 0, 7.1f)},
                                         LineCase{"FoggyCorner_BesideATable", FOGGY_CORNER, 10, Vec3(9.8f, 0, -3.6f)}),
                         [](const auto& info) { return info.param.name; });

// Resting at Bistro Bleu's drive-through window or at its packing table with the columns as full as they grow, the chef
// sees the cars that wait within his reach clear of every button, and stands away from the screen's sides: the second
// car stood under the event's and the shop buttons beside the window, and the third under the shop and staff buttons
// beside the packing table.
TEST_F(LaterStagePlay, TheCarsAtTheDriveThroughNearTheChefShowBesideTheColumns) {
    constexpr int BISTRO_BLEU = 5, CARS = 3;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(20).OnStage(BISTRO_BLEU).WithMoney(1));
    AwaitLoaded();
    ShowTheFullColumns();
    const Ref<DriveCarCounter> window = Game().Objects().zoneDriveCarCounters[0].at(0);
    ASSERT_TRUE(window->gameObject->ActiveInHierarchy());
    ASSERT_TRUE(game.RunUntil([&] { return window->carList.size() >= CARS; }, 240));
    for (const Ref<Component>& station : {Ref<Component>(window), Ref<Component>(game.Find<PackageTable>())}) {
        SCOPED_TRACE(station->Name());
        CloseWhatComesByItself();
        game.WalkTo(station->GetComponentInChildren<MarkOnTheFloor>()->transform->Position());
        CloseWhatComesByItself();
        AwaitCalm();
        game.RunFor(2);

        EXPECT_GE(ExpectTheLineNearTheChefClearOfTheButtons(window->carList, "the car", &Car::carIndex), 2);
    }
}

// Resting beside the first stage's packing table in an upright window with the banner shown, the chef sees the car
// at the drive-through's window clear of every button: it lay under the shop's and the map's buttons, where a slide
// that kept him 5 px past the middle third would have brought it out, while the counter's spots at the screen's left
// edge, further off, held the view.
TEST_F(Play, TheCarAtTheDriveThroughsWindowShowsBesideTheChefAtThePackingTable) {
    const Vec3 BESIDE_THE_PACKING_TABLE{6.0f, 0, -2.44f};
    game.screenSize = {540, 960};
    game.frameSeconds = 1 / 30.f;
    // Two stages of the restaurant: with the map's button alone over the car, and with the shop's too.
    for (const int steps : {28, 32}) {
        SCOPED_TRACE(Format("{0} steps done", steps));
        game.Launch(saves::StepsDone(steps).WithMoney(1));
        AwaitLoaded();
        ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
        const Ref<DriveCarCounter> window = Game().Objects().zoneDriveCarCounters[0].at(0);
        ASSERT_TRUE(game.Eventually([&] { return !window->carList.empty(); }, 240)) << "no car drives up";
        CloseWhatComesByItself();
        game.WalkTo(BESIDE_THE_PACKING_TABLE);
        CloseWhatComesByItself();
        AwaitTheViewAtRest();
        EXPECT_GE(ExpectTheLineNearTheChefClearOfTheButtons(window->carList, "the car", &Car::carIndex), 1);
        game.Quit();
    }
}

// With food in hand beside Copper Kettle's western grill, the guide leads to the counter 9 m off. A pad on sale at the
// screen's left edge held the view, and the counter's spot lay under the wheel's and the delivery buttons, where a
// slide towards it brought it out with all that he works at still clear.
TEST_F(LaterStagePlay, WhatTheGuideLeadsToFurtherOffComesOutBesideThePadAtTheEdge) {
    constexpr float WORK_REACH = 7;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(20).OnStage(COPPER_KETTLE).WithMoney(1));
    AwaitLoaded();
    ShowTheFullColumns();
    const Ref<CoffeeMachine> grill = Game().Objects().zoneCoffeeMachines[0].at(1);
    game.WalkTo(grill->GetComponentInChildren<MarkOnTheFloor>()->transform->Position());
    CloseWhatComesByItself();
    game.RunFor(2);
    ASSERT_GT(CurPlayer().ItemCount(), 0) << "the chef picks up no food at the grill";
    game.WalkTo(Vec3(-3.7f, CurPlayer().transform->Position().y, 4.2f));
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(2);

    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_TRUE(arrow && arrow->gameObject->ActiveInHierarchy()) << "the guide leads nowhere";
    const Vec3 chef = CurPlayer().transform->Position();
    const Vec3 counter = Game().Objects().zoneCounters[0].at(0)->transform->Position();
    EXPECT_LT(Distance(WithY(arrow->transform->Position(), 0), WithY(counter, 0)), 3.f) << "the guide leads elsewhere";
    EXPECT_GT(Distance(WithY(arrow->transform->Position(), chef.y), chef), WORK_REACH) << "the guide leads nearby";
    ExpectTheViewClearWithTheChefNearTheMiddle();
}

// On the first stage with its columns as full as they grow and the banner shown, the chef who holds a table's rubbish
// stands in the dining room, west of the bin that the guide leads to, which lies on the screen under the top right
// corner's counters: no view that keeps him near the middle brings it out from there, and there the pointer beside him
// leads to it. Judged as though some view could, the bin stood as a fault under the right column's lowest button.
TEST_F(Play, TheBinThatNoViewBesideTheChefShowsIsLedToByThePointer) {
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(22).WithMoney(1));
    AwaitLoaded();
    ShowTheFullColumns();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    const Ref<Table> table = Game().Objects().zoneTables[0].at(0);
    table->SetGarbageCount(2);
    game.WalkTo(table->transform->Position());
    CloseWhatComesByItself();
    game.RunFor(2);
    ASSERT_GT(CurPlayer().ItemCount(), 0) << "the chef picks up no rubbish";
    game.WalkTo(Vec3(1.0f, CurPlayer().transform->Position().y, 2.0f));
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(2);

    const Vec3 bin = game.Find<TrashBox>()->GetComponentInChildren<MarkOnTheFloor>()->transform->Position();
    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_TRUE(arrow && arrow->gameObject->ActiveInHierarchy()) << "the guide leads nowhere";
    EXPECT_LT(Distance(WithY(arrow->transform->Position(), 0), WithY(bin, 0)), 1.f) << "the guide leads elsewhere";
    TheView view;
    view.Judge();
    EXPECT_THAT(view.Faults(), testing::IsEmpty());
    EXPECT_TRUE(Rect::FromMinMax({0, 0}, Screen::Size()).Contains(OnScreenAt(bin))) << "the bin is off the screen";
    EXPECT_GT(view.crowded, 0) << "some view shows the bin";
    EXPECT_FALSE(arrow->IsTargetInSight());
    const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
    EXPECT_TRUE(pointer && pointer->gameObject->ActiveInHierarchy()) << "nothing leads to the bin";
}

class TheCounterSeenFromTheLeft : public RestingBesideALine {};

// With its columns as full as they grow and the banner shown, the chef who rests on the left of a later stage's floor
// sees the counter at the right clear of every button: its spots, its till, its cashier and its food, and the first
// six of its line, wherever their middles show within 10 m of him. On the ninth restaurant beside its first tables the
// counter's spot and its cashier lay under the shop button, with the chef already a fifth of the screen's width from
// its side, and on Copper Kettle the fifth and sixth in line under the shop and staff buttons.
TEST_P(TheCounterSeenFromTheLeft, ShowsClearOfTheColumns) {
    constexpr float SEEN_REACH = 10;
    constexpr size_t GUESTS = 6;
    const Ref<Counter> counter = RestBesideTheLine(GUESTS, true);

    const Camera& camera = *Camera::Main();
    const Vec3 chef = CurPlayer().transform->Position();
    std::vector<std::pair<std::string, Rect>> seen;
    for (const Ref<MarkOnTheFloor>& mark : counter->GetComponentsInChildren<MarkOnTheFloor>())
        if (mark->isStationSpot && mark->gameObject->ActiveInHierarchy() &&
            Distance(WithY(mark->transform->Position(), chef.y), chef) <= SEEN_REACH)
            seen.emplace_back(mark->transform->Parent()->Name() + "'s spot", mark->OnScreen(camera));
    for (const Ref<KeptInSight>& watched : counter->GetComponentsInChildren<KeptInSight>())
        if (Distance(WithY(watched->transform->Position(), chef.y), chef) <= SEEN_REACH)
            seen.emplace_back("the counter's " + watched->Name(), watched->OnScreen(camera));
    for (const Ref<StackInSight>& stack : counter->GetComponentsInChildren<StackInSight>())
        if (Distance(WithY(stack->transform->Position(), chef.y), chef) <= SEEN_REACH)
            seen.emplace_back("the counter's food", stack->OnScreen(camera));
    for (size_t guest = 0; guest < std::min(counter->customerList.size(), GUESTS); ++guest)
        if (const Ref<Transform>& drawn = counter->customerList[guest]->transform;
            Distance(WithY(drawn->Position(), chef.y), chef) <= SEEN_REACH)
            seen.emplace_back(Format("the guest {0} in line", guest), OnScreenBox(drawn));
    auto buttons = HudButtons();
    buttons.emplace_back("the banner", TheBannerOnScreen());
    int judged = 0;
    for (const auto& [name, box] : seen) {
        if (box.width <= 0 || !Rect::FromMinMax({0, 0}, Screen::Size()).Contains(box.Center())) continue;
        ++judged;
        ExpectClearOf(buttons, name, box);
    }
    EXPECT_GE(judged, 3);
    const float across = OnScreenAt(chef).x;
    EXPECT_GT(across, Screen::Size().x * 0.2f);
    EXPECT_LT(across, Screen::Size().x * 0.8f);
    // Widened, he still reads as large as a player finds him at a glance, and the view holds as he stands.
    EXPECT_GT(OnScreenBox(CurPlayer().transform).height, Screen::Size().y * 0.055f);
    const float widening = camera.widening;
    const Vec2 stood = OnScreenAt(chef);
    game.RunFor(3);
    EXPECT_EQ(camera.widening, widening) << "the view breathes while the chef stands";
    EXPECT_LT(glm::distance(OnScreenAt(chef), stood), 1) << "the view slides while the chef stands";
}

INSTANTIATE_TEST_SUITE_P(
    LaterStages, TheCounterSeenFromTheLeft,
    testing::Values(LineCase{"NinthRestaurant_BesideTheSecondTable", NINTH_RESTAURANT, 12, Vec3(4.0f, 0, 12.7f)},
                    LineCase{"CopperKettle_BesideTheFirstTable", COPPER_KETTLE, 14, Vec3(11.0f, 0, 11.6f)}),
    [](const auto& info) { return info.param.name; });

// Launched on the case's stage without the guide, with its columns as full as they grow and the banner shown.
class WithTheFullColumnsAndTheBanner : public LaterStagePlay, public testing::WithParamInterface<LineCase> {
protected:
    void LaunchTheCase() {
        const LineCase& what = GetParam();
        game.screenSize = {540, 960};
        game.frameSeconds = 1 / 30.f;
        game.Launch(saves::StepsDone(what.steps).OnStage(what.stageId).WithMoney(1).WithoutGuide());
        AwaitLoaded();
        ShowTheFullColumns();
        ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    }
    // Launched so, with food on the counter, until that many guests stand in the first counter's line; none where no
    // line forms.
    Ref<Counter> LaunchWithALineOf(size_t guests) {
        LaunchTheCase();
        if (HasFatalFailure()) return {};
        StockTheCounter();
        const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
        if (!game.RunUntil([&] { return counter->customerList.size() >= guests; }, 120)) {
            ADD_FAILURE() << "no line forms";
            return {};
        }
        CloseWhatComesByItself();
        return counter;
    }
    // Launched so, the chef rests at the case's place, with food on the counter where `stocked`, until the view has
    // come to rest beside him.
    void RestAtTheCase(bool stocked = false) {
        LaunchTheCase();
        if (HasFatalFailure()) return;
        if (stocked) StockTheCounter();
        CloseWhatComesByItself();
        game.WalkTo(GetParam().rest);
        CloseWhatComesByItself();
        AwaitCalm();
        AwaitTheViewAtRest();
    }
    // Well clear of the columns, within the middle half of the screen's width.
    static void ExpectTheChefWithinTheMiddleHalf() {
        const float across = OnScreenAt(CurPlayer().transform->Position()).x;
        EXPECT_GE(across, Screen::Size().x * 0.25f - 1);
        EXPECT_LE(across, Screen::Size().x * 0.75f + 1);
    }
    // The buttons of the HUD that show, with the banner.
    static std::vector<std::pair<std::string, Rect>> ButtonsAndTheBanner() {
        auto buttons = HudButtons();
        buttons.emplace_back("the banner", TheBannerOnScreen());
        return buttons;
    }
};

class TheLineFurtherOff : public WithTheFullColumnsAndTheBanner {};

// With its columns as full as they grow and the banner shown, the chef who rests a few metres from a later stage's
// counter, with the head of its line beyond his reach, sees the places of the line that show clear of every button,
// where the view can bring them out with him in the middle third: on the fourth restaurant, in the dining room, the
// second in line stood under the staff button, and on the ninth restaurant, below the tables, the last two under the
// banner.
TEST_P(TheLineFurtherOff, ShowsClearOfTheButtonsWhereItsPlacesShow) {
    constexpr float WORK_REACH = 7, GUEST_HEIGHT = 1.6f;
    constexpr int PLACES = 6;
    const LineCase& what = GetParam();
    const Ref<Counter> counter = LaunchWithALineOf(PLACES);
    if (!counter) return;
    game.WalkTo(what.rest);
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(1);

    const Vec3 chef = CurPlayer().transform->Position();
    const std::vector<Vec3> line = TheHeadOfTheLine(*counter, PLACES);
    ASSERT_GT(Distance(WithY(line.at(0), chef.y), chef), WORK_REACH) << "the line's head stands within his reach";
    auto buttons = HudButtons();
    buttons.emplace_back("the banner", TheBannerOnScreen());
    int shown = 0;
    for (size_t place = 0; place < line.size(); ++place) {
        const Vec2 feet = OnScreenAt(line[place]), head = OnScreenAt(line[place] + Vec::UP * GUEST_HEIGHT);
        const Rect guest = Rect::FromMinMax(glm::min(feet, head), glm::max(feet, head));
        if (!Rect::FromMinMax({0, 0}, Screen::Size()).Contains(guest.Center())) continue;
        ++shown;
        ExpectClearOf(buttons, Format("the place {0} in line", place), guest);
    }
    EXPECT_GE(shown, 4);
    const float across = OnScreenAt(chef).x;
    EXPECT_GT(across, Screen::Size().x * 0.25f);
    EXPECT_LT(across, Screen::Size().x * 0.75f);
}

INSTANTIATE_TEST_SUITE_P(
    LaterStages, TheLineFurtherOff,
    testing::Values(LineCase{"PetitSoleil_InTheDiningRoom", PETIT_SOLEIL, 14, Vec3(5.0f, 0, 10.2f)},
                    LineCase{"NinthRestaurant_BelowTheTables", NINTH_RESTAURANT, 14, Vec3(15.9f, 0, 15.0f)}),
    [](const auto& info) { return info.param.name; });

class AFarPadInSight : public WithTheFullColumnsAndTheBanner {};

// With its columns as full as they grow and the banner shown, the chef who rests at his work on a later stage sees the
// pads on sale a little beyond his reach clear of every button, their prices showing, with him still well clear of the
// columns: kept to the middle third, on Copper Kettle a table's pad 8 m off lay under an offer's button, and on Foggy
// Corner an upgrade's pad 9 m off under the goal's button, with the chef at his work a little left of the middle.
TEST_P(AFarPadInSight, ShowsClearOfTheButtonsWithTheChefWellClearOfThem) {
    constexpr float WORK_REACH = 7, SEEN_REACH = 12;
    RestAtTheCase();
    if (HasFatalFailure()) return;

    const Camera& camera = *Camera::Main();
    const Vec3 chef = CurPlayer().transform->Position();
    const auto buttons = ButtonsAndTheBanner();
    int judged = 0;
    for (const Ref<PayArea>& pad : game.FindAll<PayArea>()) {
        const Ref<MarkOnTheFloor> tile = pad->GetComponentInChildren<MarkOnTheFloor>();
        const Ref<PadFace> face = pad->GetComponentInChildren<PadFace>();
        const Ref<HiddenUnderTheHud> price = face ? face->GetComponent<HiddenUnderTheHud>() : Ref<HiddenUnderTheHud>();
        const float distance = Distance(WithY(pad->transform->Position(), chef.y), chef);
        if (!tile || !price || !pad->gameObject->ActiveInHierarchy() || !Bot::IsOnSale(*pad) ||
            distance <= WORK_REACH || distance > SEEN_REACH ||
            !Rect::FromMinMax({0, 0}, Screen::Size()).Contains(tile->OnScreen(camera).Center()))
            continue;
        ++judged;
        for (const auto& [name, box] : {std::pair{pad->Name(), tile->OnScreen(camera)},
                                        std::pair{pad->Name() + "'s price", price->OnScreen(camera)}})
            ExpectClearOf(buttons, Format("{0} {1:F1} m off", name, distance), box);
    }
    EXPECT_GT(judged, 0) << "no pad on sale shows beyond his reach";
    ExpectTheChefWithinTheMiddleHalf();
}

INSTANTIATE_TEST_SUITE_P(LaterStages, AFarPadInSight,
                         testing::Values(LineCase{"CopperKettle_FourStepsIn", COPPER_KETTLE, 4, Vec3(6.3f, 0, 10.9f)},
                                         LineCase{"FoggyCorner_SixStepsIn", FOGGY_CORNER, 6, Vec3(11.0f, 0, -12.0f)}),
                         [](const auto& info) { return info.param.name; });

// On Foggy Corner in an upright window, with its columns as full as they grow and the banner shown, the chef who rests
// at the counter's spot sees no more of the stations beyond his reach cut by the buttons than the view as wide as the
// rig draws it shows there: widened for the stations further off that he sees, it brought the kitchen's machine in
// from past the left edge under the outfit button.
TEST_F(LaterStagePlay, AViewWidenedForWhatTheChefSeesTakesNoFurtherStationUnderTheButtons) {
    constexpr float WORK_REACH = 7;
    constexpr size_t GUESTS = 6;
    game.screenSize = {540, 960};
    game.frameSeconds = 1 / 30.f;
    game.Launch(saves::StepsDone(14).OnStage(FOGGY_CORNER).WithMoney(1));
    AwaitLoaded();
    StockTheCounter();
    ShowTheFullColumns();
    ASSERT_GT(ShowTheBanner(game), 0) << "the banner never shows";
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    game.RunUntil([&] { return counter->customerList.size() >= GUESTS; }, 120);
    const Ref<MarkOnTheFloor> spot = game.Find<CounterNode>()->GetComponentInChildren<MarkOnTheFloor>();
    CloseWhatComesByItself();
    game.WalkTo(spot->transform->Position());
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(1);

    const Vec3 chef = CurPlayer().transform->Position();
    auto buttons = HudButtons();
    buttons.emplace_back("the banner", TheBannerOnScreen());
    const std::vector<Ref<NavMeshObstacle>> bodies = StationsAround(chef, WORK_REACH, false);
    ASSERT_FALSE(bodies.empty());
    // The stations whose models a button covers, with the view drawn as it is.
    const auto cut = [&] {
        std::vector<std::string> under;
        for (const Ref<NavMeshObstacle>& body : bodies)
            if (const Rect model = OnScreenBox(body->transform); std::ranges::any_of(buttons, [&](const auto& button) {
                    return button.second.width > 0 && button.second.height > 0 && button.second.Overlaps(model);
                }))
                under.push_back(body->Name());
        return under;
    };
    const std::vector<std::string> drawn = cut();
    Camera& camera = *Camera::Main();
    const float widening = camera.widening;
    camera.widening = 1;
    const std::vector<std::string> asTheRigDrawsIt = cut();
    camera.widening = widening;
    EXPECT_LE(drawn.size(), asTheRigDrawsIt.size())
        << testing::PrintToString(drawn) << " lie under the buttons with the view " << widening
        << " times as wide, and " << testing::PrintToString(asTheRigDrawsIt) << " as the rig draws it";
}

class WhatLiesFurtherOff : public WithTheFullColumnsAndTheBanner {};

// With its columns as full as they grow and the banner shown, the chef who rests at his work on a later stage sees the
// stations a little beyond his reach, their food, tills, takings and guests, clear of every button, with him still well
// clear of the columns: widened no more than a quarter, from Copper Kettle's grill
// the line's guests, the take-out table and its money lay under the right column, and from the ninth restaurant's
// first tables the tables below under the banner and the goal's button.
TEST_P(WhatLiesFurtherOff, ShowsClearOfTheButtonsWithTheChefNearTheMiddle) {
    constexpr float WORK_REACH = 7, SEEN_REACH = 12;
    RestAtTheCase(true);
    if (HasFatalFailure()) return;

    const Camera& camera = *Camera::Main();
    const Vec3 chef = CurPlayer().transform->Position();
    const auto buttons = ButtonsAndTheBanner();
    int judged = 0;
    const auto judge = [&](const std::string& what, Vec3 place, const Rect& box) {
        const float distance = Distance(WithY(place, chef.y), chef);
        if (distance <= WORK_REACH || distance > SEEN_REACH || box.width <= 0 ||
            !Rect::FromMinMax({0, 0}, Screen::Size()).Contains(box.Center()))
            return;
        ++judged;
        ExpectClearOf(buttons, Format("{0} {1:F1} m off", what, distance), box);
    };
    for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
        if (mark->isStationSpot && mark->gameObject->ActiveInHierarchy())
            judge(mark->transform->Parent()->Name() + "'s spot", mark->transform->Position(), mark->OnScreen(camera));
    for (const Ref<StackInSight>& stack : FindObjectsOfType<StackInSight>())
        judge(stack->transform->Parent()->Name() + "'s food", stack->transform->Position(), stack->OnScreen(camera));
    for (const Ref<KeptInSight>& watched : FindObjectsOfType<KeptInSight>())
        judge(watched->Name(), watched->transform->Position(), watched->OnScreen(camera));
    EXPECT_GT(judged, 0) << "nothing shows beyond his reach";
    ExpectTheChefWithinTheMiddleHalf();
}

// A player who stops at his work on a later stage to look for a moment, and walks on, hardly sees the view widen under
// him: widened as fast as it narrows, it drew the chef at Copper Kettle's grill about a quarter smaller within two
// seconds of his stopping, and he grew again as he walked on. Left standing, he still sees it widen as far as it does.
TEST_P(WhatLiesFurtherOff, WidensOnlySlowlyUnderAChefWhoStopsToLook) {
    constexpr float LOOK_SECONDS = 2, SHRUNK_BY_A_LOOK = 1.17f, WIDENED_AT_LAST = 1.2f;
    LaunchTheCase();
    if (HasFatalFailure()) return;
    StockTheCounter();
    CloseWhatComesByItself();
    game.WalkTo(GetParam().rest);
    const Camera& camera = *Camera::Main();
    float widest = camera.widening;
    for (int frame = 0; frame < LOOK_SECONDS / game.frameSeconds; ++frame, game.Step())
        widest = glm::max(widest, camera.widening);
    EXPECT_LE(widest, SHRUNK_BY_A_LOOK) << "within a look the view widens so far";
    AwaitTheViewAtRest();
    EXPECT_GE(camera.widening, WIDENED_AT_LAST) << "the view never widens for what lies further off";
}

class StirringBesideHim : public WithTheFullColumnsAndTheBanner {
protected:
    // Frame by frame, the places and widths that the view goes to beside the chef, and how often it comes back to one
    // that it has left.
    struct GoalsLeft {
        std::vector<std::pair<Vec2, float>> left;
        int returns = 0;

        void Watch() {
            const RoomBesideTheColumns& framing = Hud().Area<RoomBesideTheColumns>();
            const std::pair goal{framing.Goal(), framing.WideningGoal()};
            const auto at = [&](const std::pair<Vec2, float>& was) {
                return Distance(was.first, goal.first) < 1 && std::abs(was.second - goal.second) < 0.001f;
            };
            if (left.empty() || !at(left.back())) {
                returns += std::ranges::any_of(left, at);
                left.push_back(goal);
            }
        }
        std::string Places() const {
            std::string places;
            for (const auto& [goal, wider] : left) places += Format(" {0:F1},{1:F1} x{2:F3}", goal.x, goal.y, wider);
            return places;
        }
    };
};

// A player who stands at his work on a later stage while the guests in line stir beside him sees the view go out to
// where it shows what it brings out and stay there: weighed anew as a guest stirred by a pixel, the view below the
// ninth restaurant's first table widened and narrowed by turns between 1.2 and 1.3 for as long as he stood, and left of
// Copper Kettle's counter and beside the ninth restaurant's first table it swayed by a pixel or two with each stir.
// Right of that counter it widened for what its own slide brought into sight, and then narrowed as that went out of
// it.
TEST_P(StirringBesideHim, TheViewGoesNoBackAndForth) {
    constexpr float STAND_SECONDS = 12, TURN = 1e-4f;
    constexpr size_t GUESTS = 6;
    if (!LaunchWithALineOf(GUESTS)) return;
    game.WalkTo(GetParam().rest);
    const Camera& camera = *Camera::Main();
    // The times that the view turns back on its way out or in, and to a place that it has left.
    int turns = 0;
    float lastWidening = camera.widening, lastStep = 0;
    GoalsLeft goals;
    goals.Watch();
    for (int frame = 0; frame < STAND_SECONDS / game.frameSeconds; ++frame) {
        game.Step();
        if (const float step = camera.widening - lastWidening; std::abs(step) > TURN) {
            turns += lastStep * step < 0;
            lastStep = step;
        }
        lastWidening = camera.widening;
        goals.Watch();
    }
    EXPECT_EQ(turns, 0) << "the view widened and narrowed by turns under a chef who stood";
    EXPECT_EQ(goals.returns, 0) << "the view went back to where it had left:" << goals.Places();
    EXPECT_GT(camera.widening, 1) << "the view never widened for what lies further off";
}

// So does one who stops there as a button pops into the right column, which moves the column's edge a little in each
// frame for a moment: taken in each of those frames for a new rest, where the view might go back to any place, the view
// right of Copper Kettle's counter went back and forth between two places 140 px apart, one of them an eighth wider,
// for as long as the button popped in.
TEST_P(StirringBesideHim, TheViewGoesNoBackAndForthAsAButtonPopsIn) {
    constexpr float STAND_SECONDS = 8, POPS_AFTER = 0.3f;
    constexpr size_t GUESTS = 6;
    if (!LaunchWithALineOf(GUESTS)) return;
    const Ref<HudButton>& button = Hud().Events().deliveryButton;
    button->Hide();
    game.WalkTo(GetParam().rest);
    GoalsLeft goals;
    goals.Watch();
    for (int frame = 0; frame < STAND_SECONDS / game.frameSeconds; ++frame) {
        if (frame == static_cast<int>(POPS_AFTER / game.frameSeconds)) button->Show(true);
        game.Step();
        goals.Watch();
    }
    EXPECT_EQ(goals.returns, 0) << "the view went back to where it had left:" << goals.Places();
}

INSTANTIATE_TEST_SUITE_P(
    LaterStages, StirringBesideHim,
    testing::Values(LineCase{"NinthRestaurant_BelowTheFirstTable", NINTH_RESTAURANT, 14, Vec3(4.85f, 0, 8.95f)},
                    LineCase{"CopperKettle_LeftOfTheCounter", COPPER_KETTLE, 20, Vec3(2.0f, 0, 2.0f)},
                    LineCase{"NinthRestaurant_AtTheFirstTable", NINTH_RESTAURANT, 14, Vec3(7.15f, 0, 13.6f)},
                    LineCase{"CopperKettle_RightOfTheCounter", COPPER_KETTLE, 20, Vec3(10.66f, 0, 6.93f)}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(LaterStages, WhatLiesFurtherOff,
                         testing::Values(LineCase{"CopperKettle_AtTheGrill", COPPER_KETTLE, 14, Vec3(6.2f, 0, 12.3f)},
                                         LineCase{"NinthRestaurant_AtTheFirstTables", NINTH_RESTAURANT, 14,
                                                  Vec3(9.0f, 0, 13.0f)}),
                         [](const auto& info) { return info.param.name; });
