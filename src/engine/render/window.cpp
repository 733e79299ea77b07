/*
 * Runs the game loop on an SDL window and turns what the system reports into the engine's own
 * terms. In each turn, Play passes queued events through Handle to InputFeed, Screen or the
 * Runtime, steps the Runtime, applies changed settings and sleeps until the next frame is due.
 * Drawing hangs on the Draw phase, which Play joins before the first step. Mouse and touch take
 * the same path, as numbered fingers with positions measured from the bottom left.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/lost_window.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen.h"

namespace {

constexpr int UNFOCUSED_FRAME_RATE = 10;

// By their place on the keyboard, so that W, A, S and D steer on any layout.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_F1: return Key::F1;
        default: return std::nullopt;
    }
}

// The system measures from the top left.
Vec2 ShareToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

}  // namespace

Window::Window(const std::string& title, int width, int height)
    : _context(GlContext::OpenWindow(title, width, height)) {
    SDL_SetWindowMinimumSize(_context->Handle(), MIN_SIDE, MIN_SIDE);
    // Matches the initial _vSync of false; FollowSettings calls SDL only when Screen's setting
    // differs from that field.
    SDL_GL_SetSwapInterval(0);
}

// Defined here, where GlContext is a complete type, because the unique_ptr has to delete one.
Window::~Window() = default;

std::string Window::GpuName() const { return GlContext::RendererName(); }

// The size is in drawable pixels, which on a high-density display can exceed the window size that
// MouseToScreen divides by. Neither the constructor nor Play calls this, so a caller who needs the
// values before the first size or display event must call it.
void Window::ReportToScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_context->Handle(), &width, &height);
    Screen::SetSystemSize(width, height);

    // Zeroed so that a failed query reports a rate of 0, which is also SDL's value for an unknown
    // rate.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_context->Handle()), &mode);
    Screen::SetRefreshRate(static_cast<float>(mode.refresh_rate));
}

void Window::Play(Runtime& runtime) {
    runtime.On(Phase::Draw).Add(runtime, [this] { Draw(); });
    _frameDue = Clock::now();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, runtime);
        // As though it had been closed, so that the game saves on its way out.
        if (LostWindow::IsLost()) runtime.RequestQuit();
        // Tested after the events and before the step, so closing the window does not play one
        // more frame.
        if (runtime.IsQuitRequested()) break;
        runtime.Step();
        FollowSettings();
        WaitForNextFrame(runtime.HasFocus());
    }
    runtime.Quit();
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
        // SDL also turns SIGINT and SIGTERM into this.
        case SDL_QUIT: return runtime.RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event, runtime);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const auto report = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::FingerDown : InputFeed::FingerUp;
            return report(Input::MOUSE_FINGER, MouseToScreen(event.button.x, event.button.y));
        }
        case SDL_MOUSEMOTION:
            return InputFeed::FingerMove(Input::MOUSE_FINGER, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleTouch(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode))
                event.type == SDL_KEYDOWN ? InputFeed::KeyDown(*key) : InputFeed::KeyUp(*key);
            return;
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Runtime& runtime) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportToScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases may go to another window from here on, so everything held is let go
            // now. Forgetting the fingers as well makes HandleTouch ignore the rest of any touch
            // that began before the loss.
            InputFeed::CancelAll();
            _fingers.clear();
            return runtime.SetFocus(false);
    }
}

void Window::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Trackpads also send finger events, but their positions lie on the pad and not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = ShareToScreen({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) {
        // One above the highest number in use, and never the mouse's. With the first and second
        // numbers down, lifting the first makes the next touch the third; counting starts over
        // only when no finger is left.
        int number = Input::MOUSE_FINGER + 1;
        for (const auto& [systemNumber, taken] : _fingers) number = std::max(number, taken + 1);
        return InputFeed::FingerDown(_fingers[touch.fingerId] = number, position);
    }

    const auto finger = _fingers.find(touch.fingerId);
    // Unknown when its start was never recorded or was cleared by a loss of focus.
    if (finger == _fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return InputFeed::FingerMove(finger->second, position);
    InputFeed::FingerUp(finger->second, position);
    _fingers.erase(finger);
}

Vec2 Window::MouseToScreen(int x, int y) const {
    // Mouse events use window units, so the share is taken of the window size, not the drawable
    // size. The half aims at the middle of the pixel: x = 0 in a window 800 wide gives 0.5 / 800.
    int width = 1, height = 1;
    SDL_GetWindowSize(_context->Handle(), &width, &height);
    return ShareToScreen((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

void Window::FollowSettings() {
    // The new value is stored whether or not SDL accepts it, so a refused interval is not tried
    // again every frame.
    if (_vSync != Screen::VSync()) SDL_GL_SetSwapInterval(_vSync = Screen::VSync());
    // While text input is on, an input method may swallow the keys that steer.
    if (Input::IsEditingText() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::IsEditingText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Draw() {
    // Nothing would be seen, so both rendering and the swap are skipped; the rest of the loop goes
    // on.
    if (SDL_GetWindowFlags(_context->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    SceneRenderer& renderer = PerRun<SceneRenderer>();
    renderer.DrawScreen();
    renderer.Present(Screen::SystemWidth(), Screen::SystemHeight());
    SDL_GL_SwapWindow(_context->Handle());
}

// At 10 frames a second the step is 100 ms. A frame due at 0 that ends at 30 sleeps until 100; one
// that ends at 250 moves the due time to 250 and does not sleep.
void Window::WaitForNextFrame(bool focused) {
    const int frameRate = focused ? Screen::TargetFrameRate() : UNFOCUSED_FRAME_RATE;
    // Zero or less means no limit. The due time then goes stale, but the first limited frame lifts
    // it to the present.
    if (frameRate <= 0) return;
    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    _frameDue = std::max(_frameDue + Clock::duration(std::chrono::seconds(1)) / frameRate, Clock::now());
    std::this_thread::sleep_until(_frameDue);
}
