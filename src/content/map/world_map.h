#pragma once

#include "content/views/hud/hud.h"

// The closed map with its manager, and its two buttons on the HUD.
void AddWorldMap(Ref<Transform> root, const HudLayers& hud);
// The walker's template, and the gallery's entries.
void RegisterWorldMap();
