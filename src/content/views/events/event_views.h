#pragma once

struct HudLayers;

// The live events' screens and their HUD buttons, and the templates and pictures that they use.
void RegisterSalesChallengeViews();
void AddSalesChallengeViews(const HudLayers& hud);
void RegisterRouletteViews();
void AddRouletteButton(const HudLayers& hud);
// The gallery's pictures of the events' screens in their states.
void RegisterEventGallery();
