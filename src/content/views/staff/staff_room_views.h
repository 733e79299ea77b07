// The staff room screen and its cards.
#pragma once

#include "content/views/hud/hud.h"

void AddStaffRoom(const HudLayers& hud);
// The card's template and the screen's pictures.
void RegisterStaffRoomViews();
