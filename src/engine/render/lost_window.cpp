#include "engine/render/lost_window.h"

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

// Harmless where the display is not X's: Xlib then reports nothing.
void LostWindow::Watch() { XSetErrorHandler(OnError); }

bool LostWindow::IsLost() { return lost; }
