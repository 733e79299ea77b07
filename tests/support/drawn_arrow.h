#pragma once

#include <optional>

#include "engine/core/math.h"

class Camera;
class GuideArrow;

// Whether the guide's arrow, as it is drawn now, lies over a box on the screen, in pixels from the bottom left: over
// what its triangles cover, not the corners of the box round it, which take in open floor beside its head and shaft
// once it is turned.
bool ArrowDrawnOver(const Camera& camera, const GuideArrow& arrow, const Rect& box);

// The box on the screen of the table, pile or till that the guide's arrow names, which it points at from beside: what
// the player watches that stands at its target and shows over it.
std::optional<Rect> NamedByTheArrow(const Camera& camera, const GuideArrow& arrow);

// How far a point lies outside the round that fills a box on the screen, as a player sees a pile, or a table among its
// chairs: the box's corners are bare floor.
float OffTheRoundIn(const Rect& box, Vec2 point);
