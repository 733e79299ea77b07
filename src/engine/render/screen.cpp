/*
 * Keeps the size, safe insets and frame settings of the game's picture in one ScreenState for each
 * run, which the getters and setters reach through State(). The picture's size and the display's
 * are held apart: insets stay in display pixels and are scaled to the picture when SafeArea is
 * asked for. Capture instead goes to the run's SceneRenderer.
 */
#include "engine/render/screen.h"

#include "engine/core/runtime.h"
#include "engine/render/scene_renderer.h"

namespace {

struct ScreenState {
    glm::ivec2 systemSize{Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT};
    glm::ivec2 size = systemSize;
    Vec2 lowInsets;
    Vec2 highInsets;
    float refreshRate = 60;
    int targetFrameRate = 60;
    bool vSync = false;
};

// Asked for many times a frame, as by every camera's check that its view still stands: found once for each run, which
// no later run's serial repeats.
ScreenState& State() {
    static uint64_t foundFor = 0;
    static ScreenState* found = nullptr;
    if (const uint64_t run = Runtime::Current().Life().serial; run != foundFor) [[unlikely]] {
        found = &PerRun<ScreenState>();
        foundFor = run;
    }
    return *found;
}

}  // namespace

namespace Screen {

int Width() { return State().size.x; }

int Height() { return State().size.y; }

Vec2 Size() { return State().size; }

// At least one pixel each way, which also keeps SafeArea from dividing by zero, as SetSystemSize
// copies the result.
void SetResolution(int width, int height) { State().size = {std::max(width, 1), std::max(height, 1)}; }

Rect SafeArea() {
    const ScreenState& state = State();
    // On a display 1080 wide drawn at 540 the scale is 0.5, so a left inset of 100 becomes 50.
    const Vec2 scale = Size() / Vec2(state.systemSize);
    return Rect::FromMinMax(state.lowInsets * scale, Size() - state.highInsets * scale);
}

void SetSafeInsets(float left, float bottom, float right, float top) {
    State().lowInsets = {left, bottom};
    State().highInsets = {right, top};
}

int SystemWidth() { return State().systemSize.x; }

int SystemHeight() { return State().systemSize.y; }

void SetSystemSize(int width, int height) {
    // The same size reported again must not undo a resolution chosen with SetResolution; a new
    // size replaces both.
    if (State().systemSize == glm::ivec2(width, height)) return;
    SetResolution(width, height);
    State().systemSize = State().size;
}

float RefreshRate() { return State().refreshRate; }

void SetRefreshRate(float hertz) { State().refreshRate = hertz; }

int TargetFrameRate() { return State().targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

bool VSync() { return State().vSync; }

void SetVSync(bool on) { State().vSync = on; }

Bitmap Capture() {
    SceneRenderer& renderer = PerRun<SceneRenderer>();
    renderer.DrawScreen();
    return renderer.ReadScreen();
}

}  // namespace Screen
