#pragma once

// The real-prize draw's screens and HUD button, and their gallery entries.
void RegisterRealEventViews();
