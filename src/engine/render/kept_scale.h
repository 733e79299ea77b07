#pragma once

#include "engine/scene/component.h"

class Camera;

// Beside a camera, keeps the scale of its orthographic view in a wide window: in a window wider than it is high, the
// view's half height is the camera's `orthographicSize` times the square root of the window's height over its width,
// so that the world is drawn about as large as in an upright window on the same screen, rather than only as tall as
// the window's height allows: a 1280x720 window drew a person 50 px tall where a 540x960 one drew him 70 px.
class KeepsScaleWhenWide : public Component {};

// Half the height of a camera's orthographic view as it is drawn.
float OrthographicHalfHeight(const Camera& camera);
