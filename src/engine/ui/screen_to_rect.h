#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

class Camera;
class Graphic;

// The camera that a rectangle is seen through: its canvas's, or none for a canvas on the screen.
Ref<Camera> CameraOfRect(const RectTransform& rect);

// Where a point of the screen lies in a rectangle's own space, whether it lies within it less `margins`, and whether a
// graphic takes a touch there, seen through `camera`, the rectangle's `CameraOfRect`. A walk of one canvas finds that
// camera once for all the rectangles that it reaches, where a rectangle's own `ScreenToLocal` and
// `ContainsScreenPoint`, and a graphic's `CatchesTouch`, find it again for each. Empty while the rectangle is seen
// edge-on or scaled to nothing.
std::optional<Vec2> ScreenToRect(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
bool RectContains(const RectTransform& rect, Vec2 screenPoint, Insets margins, const Camera* camera);
bool CatchesTouchThrough(const Graphic& graphic, Vec2 screenPoint, const Camera* camera);
