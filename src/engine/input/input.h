#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in this frame. Positions are screen pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
    // One of the two fingers that stand in for the mouse wheel. They zoom, but never press anything.
    bool fromWheel = false;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Left,
    Down,
    Right,
    Space,
    Enter,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    Tab,
    F1,
    Count
};

// What the player's fingers and keys do in this frame.
namespace Input {

constexpr int MOUSE_FINGER = 0;

// In the order they went down. A lifted finger is listed for one last frame.
std::span<const Touch> Touches();
int TouchCount();

// The primary pointer: the mouse, or the first finger to land on an untouched screen.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

// Notches turned in this frame, positive away from the player.
float WheelDelta();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
// Pressed in this frame, or repeated by the keyboard while held.
bool KeyTyped(Key key);
// WASD and the arrow keys, each axis -1, 0 or 1. Zero while a text field has the keyboard.
Vec2 MoveAxes();

// UTF-8.
const std::string& TypedText();
bool IsEditingText();
void SetEditingText(bool editing);

}  // namespace Input

// Where the window and the tests report what happens. Reports take effect at the start of the next frame, in order; a
// press and its release never fall into the same frame.
namespace InputFeed {

void FingerDown(int fingerId, Vec2 position);
// For a mouse whose button is up, this only moves the pointer.
void FingerMove(int fingerId, Vec2 position);
void FingerUp(int fingerId, Vec2 position);
void Wheel(float notches);
// Reporting a held key again is a repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string_view utf8);
// Cancels every finger and releases every key, as when the window loses the focus.
void CancelAll();

}  // namespace InputFeed
