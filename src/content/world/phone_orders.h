#pragma once

struct HudLayers;

// The pooled courier, streamer and order row, and the gallery's entries.
void RegisterPhoneOrderContent();

// The order's popup, and the one that says on which stage it waits.
void AddPhoneOrderViews(const HudLayers& hud);
