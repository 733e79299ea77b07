#pragma once

struct HudLayers;

// The delivery event's HUD button, with its countdown.
void AddDeliveryButton(const HudLayers& hud);
// The delivery screen's template, its van pictures and its gallery entries.
void RegisterDeliveryViews();
