#include "engine/render/lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

// Xlib calls its handler with no place for a state of our own.
std::atomic<bool> lost = false;

int OnError(Display* /*display*/, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) lost = true;
    return 0;
}

}  // namespace

void LostWindow::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) XSetErrorHandler(OnError);
}

bool LostWindow::IsLost() { return lost; }
