// Whether the HUD may ask for the player's attention now.
#pragma once

#include "engine/scene/component.h"

namespace PlayerAttention {

bool IsOnline();
// In either variant of the cut-scene.
bool IsWatchingOpening();
// The doors are open, and nothing holds the camera or the screen.
bool IsFree();
// In a zone, in the shop, or watching a restaurant's opening.
bool IsOccupied();

// The one rule for a screen that the game opens by itself (a lead, a level-up, an ad break, an offer, the draw that a
// level gives): it opens only once the player has had `PLAY_BETWEEN_SCREENS` of play since the last screen closed and
// has let go of the stick `STICK_REST_SECONDS` ago, so that it never comes as the next screen after another nor under a
// thumb that steers. A screen that answers the player's own tap or step opens at once.
inline constexpr double PLAY_BETWEEN_SCREENS = 5, STICK_REST_SECONDS = 1.5;
bool MayOpenByItself();
// Whether a screen, a camera visit or an ad holds the player now.
bool IsScreenUp();

}  // namespace PlayerAttention

// Keeps, in the game's time, when a screen last stood and when the stick was last held. An area of the HUD, made as it
// wakes.
class AttentionClock : public Component {
public:
    void Awake() override;
    void Update() override;

    bool MayOpenByItself() const;

private:
    double _screenAt = 0, _steeredAt = 0;
};
