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

// The one rule for a screen that the game opens by itself over the world (a lead, a level-up and the draw that it
// gives, an ad break's notice, an offer, the VIP plans, the first jewels' guide, the ride's trial): it opens only once
// the player has had `PLAY_BETWEEN_SCREENS` of play since the last screen, camera visit or ad left him, and at a moment
// when no move of his is about to begin: while he steers, as he lets go of the stick, or once he has stood still
// `STANDING_STILL_SECONDS`. A person rests a second or two between moves, and a screen that came then would meet the
// next move as it began. A move under way goes on under the screen until the finger lifts or the keys are let go, and
// for `REACH_THROUGH_SECONDS` after the screen has come a touch or a key still reaches the chef, as one already on its
// way. A screen that answers the player's own tap or step opens at once.
inline constexpr double PLAY_BETWEEN_SCREENS = 5, AS_THE_STICK_IS_LET_GO_SECONDS = 0.3, STANDING_STILL_SECONDS = 3;
inline constexpr float REACH_THROUGH_SECONDS = 0.3f;
bool MayOpenByItself();
// Whether a screen that came by itself came within `REACH_THROUGH_SECONDS` of real time, or is coming in this frame.
bool LetsThroughToTheStick();
// An offer, which asks for money, comes by itself under the same rule, and only once the player has had
// `PLAY_AFTER_AN_AD` of play since an ad or an ad break's notice left him: never as the next thing after an ad.
inline constexpr double PLAY_AFTER_AN_AD = 15;
bool MayOfferByItself();
// For what takes the world from the chef, under which no move can go on (a camera visit nobody asked for, the draw
// that a level gives, a break that stops the game's time): the same rule, but never while he steers.
bool MayTakeTheWorldByItself();
// An ad, or the break's notice or countdown that leads to one.
bool IsAdUp();
// Whether a screen, a camera visit or an ad holds the player now.
bool IsScreenUp();

}  // namespace PlayerAttention

// Keeps, in the game's time, when a screen last stood and when the stick was last held, and lets the stick be reached
// through a screen that has just come by itself. An area of the HUD, made as it wakes.
class AttentionClock : public Component {
public:
    void Awake() override;
    void Update() override;

    bool MayOpenByItself();
    bool MayOfferByItself();
    bool MayTakeTheWorldByItself();
    bool LetsThroughToTheStick() const;

private:
    bool HasHadPlay() const;
    // A screen that was not up at the last update is, and the rule let one come a moment ago.
    bool IsComingByItself() const;

    double _screenAt = 0, _adAt = -PlayerAttention::PLAY_AFTER_AN_AD, _steeredAt = 0, _allowedAt = -1;
    // In real time.
    double _cameAt = -1;
    bool _wasHeld = false, _wasScreenUp = true;
};
