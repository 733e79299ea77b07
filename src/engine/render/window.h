#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

class GlContext;
class Runtime;
union SDL_Event;

// The game's window, and the loop that plays a run in it. It must outlive the Runtime that draws into it.
class Window {
public:
    static constexpr int MIN_SIDE = 160;

    // Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.0.
    Window(const std::string& title, int width, int height);
    ~Window();

    std::string GpuName() const;
    // Tells the current run's Screen the window's size and refresh rate.
    void ReportToScreen();
    // Plays frames until the window is closed, SIGINT or SIGTERM comes, or the app asks to quit; then runs the quit
    // hooks.
    void Play(Runtime& runtime);

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event, Runtime& runtime);
    void HandleWindowEvent(const SDL_Event& event, Runtime& runtime);
    void HandleTouch(const SDL_Event& event);
    Vec2 MouseToScreen(int x, int y) const;
    void FollowSettings();
    void Draw();
    void WaitForNextFrame(bool focused);

    std::unique_ptr<GlContext> _context;
    std::map<int64_t, int> _fingers;  // From the system's numbers for them to ours.
    Clock::time_point _frameDue;
    bool _vSync = false;
};
