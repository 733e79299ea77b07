#pragma once

// Whether a tutorial, popup, panel (the developer's too), the store or the world map has the player's attention. Camera
// visits and cut-scenes wait for it to end.
bool IsWorldCovered();
