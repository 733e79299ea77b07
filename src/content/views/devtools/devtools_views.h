#pragma once

struct HudLayers;

// The developer tools' views: the log console, the cheat menu, and the HUD's developer panel.
void RegisterLogConsole();
void RegisterCheatViews();
void RegisterDevtoolsViews();
// Only in a developer run.
void AddDeveloperPanel(const HudLayers& hud);
