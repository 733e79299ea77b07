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

// The one rule for a screen that the game opens by itself over the world (a lead, a level-up, the VIP plans, the first
// jewels' guide, the ride's trial): it opens only at a real pause in play, once the player has had
// `PLAY_BETWEEN_SCREENS` of play since the last screen, camera visit or ad left him, and has left the stick at rest for
// `STANDING_STILL_SECONDS`; never while he steers, nor as he lets go. A player who never pauses so long still gets what
// waits, once he has played `PLAY_WITHOUT_A_PAUSE` since the last screen, as he lets go of the stick. A screen that
// answers the player's own tap or step opens at once.
inline constexpr double PLAY_BETWEEN_SCREENS = 5, STANDING_STILL_SECONDS = 3, PLAY_WITHOUT_A_PAUSE = 60;
inline constexpr double AS_THE_STICK_IS_LET_GO_SECONDS = 0.3;
bool MayOpenByItself();
// What asks for money or takes the world from the chef waits for more of a pause: the same, with nothing in his hands
// (unless it is overdue) and `PLAY_AFTER_AN_AD` of play since an ad or an ad break's notice left him, so that it never
// follows an ad. These are an offer, an ad break and its notice, a camera visit that nobody asked for, and the draw
// that a level gives.
inline constexpr double PLAY_AFTER_AN_AD = 15;
bool MayOfferByItself();
// Said where a screen, a lead or a camera visit that the rules let come by itself actually comes; the rules themselves
// only ask. Until the player touches such a screen, a steering key still walks the chef under it, as it would have
// done a moment before: the screen asks for a tap, and a key is never one. For `REACH_THROUGH_SECONDS` of real time
// after it came, a finger that lands on the stick's area still reaches the chef too, as one already on its way.
void OpensByItself();
inline constexpr float REACH_THROUGH_SECONDS = 0.3f;
// Whether a finger that lands now reaches the stick through what stands over it.
bool LetsThroughToTheStick();
// Whether a steering key that goes down now does.
bool LetsKeysThroughToTheStick();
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

    bool MayOpenByItself() const;
    bool MayOfferByItself() const;
    void OpensByItself();
    bool LetsThroughToTheStick() const;
    bool LetsKeysThroughToTheStick() const { return _isByItselfUp; }

private:
    bool HasHadPlay() const;
    bool IsPause(bool needsEmptyHands) const;

    double _screenAt = 0, _adAt = -PlayerAttention::PLAY_AFTER_AN_AD, _steeredAt = 0;
    // In real time.
    double _cameAt = -1;
    bool _wasHeld = false, _wasInAdBreak = false;
    // A screen that came by itself stands, and the player has not touched the screen since.
    bool _isByItselfUp = false;
};
