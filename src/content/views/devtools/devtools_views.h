#pragma once

#include "engine/engine.h"

struct HudLayers;

// The developer tools' views: the log console, the cheat menu, and the HUD's developer panel.
void RegisterLogConsole();
void RegisterCheatViews();
void RegisterAdTestViews();
void RegisterScrollSampleViews();
void RegisterDevtoolsViews();
// Only in a developer run.
void AddDeveloperPanel(const HudLayers& hud);
// The two developer scenes, which only the cheat menu opens.
void BuildSampleAdsScene(Ref<Transform> root);
void BuildScrollViewSampleScene(Ref<Transform> root);
