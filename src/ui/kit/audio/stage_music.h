// Chooses the music of a zone of the current stage: the event's, the season's or the restaurant's own.
#pragma once

#include "statics/vocabulary/zone.h"

namespace StageMusic {

// For a counter that opens: allows music and, unless some is playing, starts that of the player's zone.
void Open(Zone playerZone);
// Fades over to the zone's music, which stays silent where the zone has no counter yet.
void ChangeTo(Zone zone, bool hasCounter);

}  // namespace StageMusic
