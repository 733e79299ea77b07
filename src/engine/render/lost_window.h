#pragma once

// Whether the display has said that a window of ours is gone, as when another program destroys it without asking, which
// no window manager's close button does. Xlib would otherwise end the process on the errors that follow.
struct SDL_Window;

namespace LostWindow {

// Once the window has opened.
void Watch(SDL_Window* window);
bool IsLost();

}  // namespace LostWindow
