// Whether the HUD may ask for the player's attention now.
#pragma once

namespace PlayerAttention {

bool IsOnline();
// In either variant of the cut-scene.
bool IsWatchingOpening();
// The doors are open, and nothing holds the camera or the screen.
bool IsFree();
// In a zone, in the shop, or watching a restaurant's opening.
bool IsOccupied();

}  // namespace PlayerAttention
