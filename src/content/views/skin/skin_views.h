#pragma once

struct HudLayers;

// The skin shop's tab and the skin room, their button in the HUD, and the room's tutorial.
void AddSkinViews(const HudLayers& hud);
// The cells' templates, the tutorial's overlay and the gallery's entries.
void RegisterSkinViews();
