// The camera frames the chef in the part of the screen that the side columns of buttons leave open, with the stations
// that he works at clear of the columns.
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/room_beside_the_columns.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/trash_box.h"

namespace {

// Foggy Corner: its counter, till and bin stand in a row to the right of a chef who comes from the dining room.
constexpr int FOGGY_CORNER = 7;

Vec2 OnScreenAt(Vec3 place) { return Camera::Main()->WorldToScreenPoint(place); }

// The side columns that a box lies under.
int ColumnsOver(const Rect& box) {
    const std::vector<Rect> columns = HudClearance::SideColumns();
    return static_cast<int>(std::ranges::count_if(columns, [&](const Rect& column) { return column.Overlaps(box); }));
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

class StationsBesideTheColumns : public LaterStagePlay, public testing::WithParamInterface<glm::ivec2> {};

// The chef walks up to the counter from its left, where in a narrow window the right side's two-wide column of buttons
// hangs over the counter, the till and the bin, and from its right, where they lie towards the screen's left edge; once
// he stands, the view slides so that all three show clear of the columns, with him still near the middle of what the
// columns leave open. While he walks on, the camera keeps him on the same spot of the screen from the first step.
TEST_P(StationsBesideTheColumns, ShowBesideThemWhileTheChefStandsLeftOrRightOfThem) {
    constexpr float BESIDE_THE_COUNTER = 1.0f, DRAG = 40;
    game.screenSize = GetParam();
    LaunchOpenForBusinessOn(FOGGY_CORNER);
    Hud().Popups().AllClose();
    AwaitCalm();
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
        // The offers that come up meanwhile cover the world, and the view frames nothing under them.
        Hud().Popups().AllClose();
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
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{720, 960}, glm::ivec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
