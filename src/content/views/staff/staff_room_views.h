// The staff room screen and its cards.
#pragma once

#include "content/views/hud/hud.h"

// With the manager packs' popups.
void AddStaffRoom(const HudLayers& hud);
// The shop's section of manager packs, which shows in the staff room only.
void AddManagerPackShelf(ui::Parent list);
// The card's template and the screen's pictures.
void RegisterStaffRoomViews();
