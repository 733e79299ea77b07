// The staff collection's views: the HUD's staff button, the staff screen with its room and cards, and the draw store.
#pragma once

#include "content/views/hud/hud.h"

inline constexpr char STAFF_CARD_PATH[] = "UI/Staff/StaffForm";

void AddStaffViews(const HudLayers& hud);
// Above the popups, since the staff screen opens it.
void AddDrawStore(const HudLayers& hud);
void RegisterStaffViews();
