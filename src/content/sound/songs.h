#pragma once

#include "content/sound/song.h"

// The scores of the game's music. A restaurant's second zone plays the tune of its first in a livelier arrangement.
namespace Songs {

extern const Song DINER, DINER_LIVELY;
extern const Song BISTRO, BISTRO_LIVELY;
extern const Song TEA_ROOM, TEA_ROOM_LIVELY;
extern const Song SNOWFALL, SNOWFALL_LIVELY;
extern const Song OPEN_ROAD, FITTING_ROOM, BEACH;

}  // namespace Songs
