#pragma once

#include "engine/core/math.h"

class Bitmap;

// The picture that the game draws, in pixels from the bottom left. It exists with or without a window.
namespace Screen {

inline constexpr int DEFAULT_WIDTH = 540;
inline constexpr int DEFAULT_HEIGHT = 960;

int Width();
int Height();
Vec2 Size();
// Draws at another size than the display's, stretched to fill it, until the display changes.
void SetResolution(int width, int height);

// The part that no notch or gesture bar covers.
Rect SafeArea();
// In pixels of the display.
void SetSafeInsets(float left, float bottom, float right, float top);

// The display: the window, or whatever a test says that it is.
int SystemWidth();
int SystemHeight();
void SetSystemSize(int width, int height);
// In hertz; 0 when unknown.
float RefreshRate();
void SetRefreshRate(float hertz);

// 0 or less means unlimited.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool VSync();
void SetVSync(bool on);

// Draws the scene as it stands and returns the picture. Works without a display; throws when there is no OpenGL ES.
Bitmap Capture();

}  // namespace Screen
