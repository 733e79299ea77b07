// While the chef stands, the view's framing beside the side columns is searched for again as soon as something that it
// weighs changes, and holds between such changes.
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/play.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/room_beside_the_columns.h"
#include "world/stations/service/counter_node.h"

namespace {

// Foggy Corner: its counter, till and bin stand in a row that the right side's column hangs over in an upright window.
constexpr int FOGGY_CORNER = 7;

struct Framing {
    Vec2 goal{0};
    float widening = 1;
    bool operator==(const Framing&) const = default;
};

Framing FramingNow() {
    const RoomBesideTheColumns& framing = Hud().Area<RoomBesideTheColumns>();
    return {framing.Goal(), framing.WideningGoal()};
}

// A change of what the HUD keeps for itself while the chef stands.
struct Change {
    const char* name;
    std::function<void(GameDriver&)> make;

    friend void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }
};

class FramingAtRest : public LaterStagePlay, public testing::WithParamInterface<Change> {};

// Standing left of the counter, with the view slid beside it, the chef sees the columns grow, or the window change its
// shape; in the frame after the HUD's columns or the screen have changed, the view has weighed them and goes elsewhere.
// Held for a while before it searched again, the view would slide on over a counter that the grown column hides.
TEST_P(FramingAtRest, WeighsAChangedHudInTheFrameAfterTheChange) {
    constexpr float BESIDE = 3, HELD_SECONDS = 1;
    constexpr int FRAMES_TO_LAY_OUT = 10;
    game.screenSize = {540, 960};
    LaunchOpenForBusinessOn(FOGGY_CORNER);
    const Vec3 counter = game.Find<CounterNode>()->transform->Position();
    game.WalkTo(counter - Normalized(WithY(Camera::Main()->transform->Right(), 0)) * BESIDE);
    CloseWhatComesByItself();
    AwaitCalm();
    game.RunFor(HELD_SECONDS);
    const Framing before = FramingNow();
    const std::vector<Rect> columns = HudClearance::SideColumns();
    const Vec2 screen = Screen::Size();

    GetParam().make(game);
    int frames = 0;
    while (HudClearance::SideColumns() == columns && Screen::Size() == screen && frames < FRAMES_TO_LAY_OUT) {
        game.Step();
        ++frames;
    }
    ASSERT_LT(frames, FRAMES_TO_LAY_OUT) << "the HUD did not change";
    game.Step();
    const Framing next = FramingNow();
    game.RunFor(HELD_SECONDS);
    ASSERT_NE(FramingNow(), before) << "the change moves nothing of the view";
    EXPECT_NE(next, before) << "the view weighed the change only later";
}

INSTANTIATE_TEST_SUITE_P(Changes, FramingAtRest,
                         testing::Values(Change{"TheColumnsGrown", [](GameDriver&) { ShowTheFullColumns(); }},
                                         Change{"TheWindowWidened",
                                                [](GameDriver& game) {
                                                    game.screenSize = {600, 960};
                                                    Screen::SetSystemSize(game.screenSize.x, game.screenSize.y);
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
