/*
 * Opens a real window on a virtual display while a child process plays the user through xdotool. A
 * Witness in the scene polls Input in its Update and writes what it saw into a Seen that the test
 * owns, so that Seen has to outlive Play. The script runs beside Play, which is why the checks
 * come after Play returns.
 */
#include "engine/render/window.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "support/engine/child_process.h"
#include "support/engine/log_watch.h"

namespace {

constexpr double PATIENCE_SECONDS = 60;

struct Seen {
    std::optional<Vec2> pressedAt, releasedAt;
    Vec2 axes;
    bool quit = false;
};

class Witness : public Component {
public:
    explicit Witness(Seen& seen) : _seen(seen) {}

    void Update() override {
        if (Input::PointerPressed()) _seen.pressedAt = Input::PointerPosition();
        if (Input::PointerReleased()) _seen.releasedAt = Input::PointerPosition();
        if (Input::KeyPressed(Key::D)) _seen.axes = Input::MoveAxes();
        // Letting go of D ends Play through a signal. Should the drag script stop early, the 60
        // second limit ends the run instead, and the unset optionals then fail the test.
        if (Input::KeyReleased(Key::D) || Time::RealNow() > PATIENCE_SECONDS) raise(SIGTERM);
    }
    void OnApplicationQuit() override { _seen.quit = true; }

private:
    Seen& _seen;
};

TEST(RealWindow, ResizeDragAndKeyReachTheSceneAndASignalQuitsThroughTheHooks) {
    const VirtualDisplay display;
    LogWatch log;
    Window window("Window under test", 300, 400);
    Runtime runtime({.logOutput = log.Sink()});
    window.ReportToScreen();
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));
    Seen seen;
    GameObject::Create("Witness")->AddComponent<Witness>(seen);

    // The pause after mousedown leaves time for an Update before the pointer moves on, since
    // Witness reads the position only when it notices the press.
    const ChildProcess player({"sh", "-ec", R"(
        window=$(xdotool search --sync --name 'Window under test')
        xdotool windowfocus --sync $window windowsize --sync $window 400 600 sleep 0.3
        xdotool mousemove --window $window 100 500 mousedown 1 sleep 0.1 mousemove --window $window 250 200 sleep 0.1
        xdotool mouseup 1 key d)"});
    window.Play(runtime);

    EXPECT_EQ(Screen::Size(), Vec2(400, 600));
    ASSERT_TRUE(seen.pressedAt && seen.releasedAt);
    // The script counts y from the top and the engine from the bottom: in the 600 high window, 500
    // becomes 600 - 500 = 100 and 200 becomes 400.
    EXPECT_LT(Distance(*seen.pressedAt, {100, 100}), 1);
    EXPECT_LT(Distance(*seen.releasedAt, {250, 400}), 1);
    EXPECT_EQ(seen.axes, Vec2(1, 0));
    EXPECT_TRUE(seen.quit);
}

// As xdotool's windowclose does, with no window manager to ask the game first.
TEST(RealWindow, AWindowThatAnotherProgramDestroysQuitsThroughTheHooks) {
    const VirtualDisplay display;
    LogWatch log;
    Window window("Window under test", 300, 400);
    Runtime runtime({.logOutput = log.Sink()});
    window.ReportToScreen();
    Seen seen;
    GameObject::Create("Witness")->AddComponent<Witness>(seen);

    const ChildProcess closer({"sh", "-ec", "xdotool search --sync --name 'Window under test' windowclose"});
    window.Play(runtime);

    EXPECT_TRUE(seen.quit);
}

}  // namespace
