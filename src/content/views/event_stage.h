#pragma once

struct HudLayers;

// The event stages' buttons on the HUD and their entry popups.
void AddEventStageViews(const HudLayers& hud);
// The rows of the popups' quests.
void RegisterEventStageViews();
