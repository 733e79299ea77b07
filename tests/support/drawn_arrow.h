#pragma once

#include "engine/core/math.h"

class Camera;
class GuideArrow;

// Whether the guide's arrow, as it is drawn now, lies over a box on the screen, in pixels from the bottom left: over
// what its triangles cover, not the corners of the box round it, which take in open floor beside its head and shaft
// once it is turned.
bool ArrowDrawnOver(const Camera& camera, const GuideArrow& arrow, const Rect& box);
