#pragma once

// Whether the display has said that a window of ours is gone, as when another program destroys it without asking, which
// no window manager's close button does. Xlib would otherwise end the process on the errors that follow.
namespace LostWindow {

// Before the video system starts, which keeps the handler that it finds and puts it back when it ends, just before the
// last errors of a lost window arrive.
void Watch();
bool IsLost();

}  // namespace LostWindow
