#pragma once

#include "content/models/facilities/style.h"

// What stands in and around a restaurant and does nothing.

// Along x, alike on both sides. The low one goes on the camera's side, where windows would hide the room.
inline constexpr float WALL_THICKNESS = 0.24f;
// How far the cap along a wall's top reaches past its faces and its ends, where the wall is drawn widest.
inline constexpr float WALL_CAP = 0.06f;
inline constexpr float WALL_DRAWN_THICKNESS = WALL_THICKNESS + 2 * WALL_CAP;
inline constexpr float LOW_WALL_HEIGHT = 0.7f;
inline constexpr float WINDOW_WALL_HEIGHT = 1.9f;
Model WallModel(Style style, float length, bool windows);
// The restaurant's signature food on a tall post.
Model SignPostModel(Style style);

Model PlantModel(Color pot);
Model BushModel(Color blossom);
Model TreeModel(Color leaves);
Model PineModel();
Model PalmModel();
Model StreetLampModel(Color iron);
Model BenchModel(Color wood);
Model FenceModel(float length, Color paint);
