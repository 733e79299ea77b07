// Whether the HUD may ask for the player's attention now.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace PlayerAttention {

bool IsOnline();
// In either variant of the cut-scene.
bool IsWatchingOpening();
// The doors are open, and nothing holds the camera or the screen.
bool IsFree();
// In a zone, in the shop, or watching a restaurant's opening.
bool IsOccupied();

// The one rule for a screen that the game opens by itself over the world (a lead, a level-up, the VIP plans, the first
// jewels' guide, the ride's trial): it opens only at a real pause in play, once the player has left the controls alone
// (no finger or key down, moved or lifted, no pointer moved, and no pad under him taking what he holds) for
// `STANDING_STILL_SECONDS` of the game's time, longer
// than a look of up to three seconds; never while another screen stands; only after `PLAY_BETWEEN_SCREENS` of play
// since any screen, camera visit or ad left him, `PLAY_AFTER_HIS_OWN_SCREEN` where they were his own (they came while
// his hands were on the controls, as the staff screen does as his tap lands on its button or his walk takes him onto
// the office's mat), `PLAY_AFTER_AN_AD` since an ad, his own or a break's, and
// `PLAY_BETWEEN_SCREENS_BY_ITSELF` since the last one that came by itself; and on a stage entered new only once its
// first sale has been made and the player has picked up what it brought, or has played
// `PLAY_BETWEEN_SCREENS_BY_ITSELF` since, so that the sale is seen. A player who walks, stops to look and walks on
// never meets one. A screen that answers the player's own tap or step opens at once. One who has just closed a screen
// of his own looks round before he walks on: an ad break came 5.1 s after he closed the staff screen.
inline constexpr double PLAY_BETWEEN_SCREENS = 5, PLAY_AFTER_HIS_OWN_SCREEN = 15, STANDING_STILL_SECONDS = 4,
                        PLAY_BETWEEN_SCREENS_BY_ITSELF = 120;
bool MayOpenByItself();
// The play still owed by that spacing before another may come by itself, at the next pause: none once it may, and
// infinity while a stage entered new waits for its first sale.
double PlayBeforeTheNextByItself();
// The play still owed after a launch before what asks for money or takes the world from the chef may come by itself.
double PlayOwedAfterTheLaunch();
// Only that the player has left the controls alone for `STANDING_STILL_SECONDS`: what leads him through a screen that
// his own step opened, as the counter's lead over a grade's choice, waits for that much before it takes his hands.
bool HasLeftTheControls();
// Something asked a moment ago whether it might come by itself, and waits for nothing but a pause: for the player to
// stand still, and to have played a moment since the last screen.
bool IsAPauseAwaited();
// What asks for money or takes the world from the chef waits for more of a pause: the same, with nothing in his hands
// (unless he has played `PLAY_WITHOUT_A_PAUSE` since the last screen). These are an offer, an ad break and its notice,
// a camera visit that nobody asked for, and the draw that a level gives. On a stage entered new they also wait for
// `PLAY_BETWEEN_SCREENS_BY_ITSELF` after its first sale, so that the sale is seen and the minutes after it stay his.
// After a launch they wait for `PLAY_AFTER_A_LAUNCH` of play, for the player to find his restaurant again and take a
// first walk: the offers that a launch makes came 11 s in, before he had touched anything.
inline constexpr double PLAY_AFTER_AN_AD = 15, PLAY_WITHOUT_A_PAUSE = 60, PLAY_AFTER_A_LAUNCH = 30;
bool MayOfferByItself();
// The same for an ad break, which comes again and again: after one, the next turn goes to another screen that waits for
// it, unless that one has not come a whole spacing later.
bool MayABreakComeByItself();
// A lead that the player walked away from gives the next turn to another screen that waits in the same way, and asks
// to come again as a break does, with `MayComeAgainByItself`, though with no more of a pause than `MayOpenByItself`.
void GiveTheNextTurnAway();
bool MayComeAgainByItself();
// Said where a screen, a lead or a camera visit that the rules let come by itself actually comes; the rules themselves
// only ask. Until the player touches such a screen, a steering key still walks the chef under it, as it would have
// done a moment before, and so does a drag begun on it outside its buttons: the screen asks for a tap, and neither a
// key nor a drag is one. A tap on it, decided as the finger lifts, is its own, and the player has touched it then. For
// `REACH_THROUGH_SECONDS` of real time after it came, a finger that lands on the stick's area reaches the chef from
// the press on, as one already on its way: a person who rested a while and steers on needs about that long to see
// that something came at all. `what` names it in a developer's log.
void OpensByItself(std::string_view what);
inline constexpr float REACH_THROUGH_SECONDS = 0.8f;
// Of real time: how long what comes may take to show.
inline constexpr double COMING_SECONDS = 0.5;
// A screen or a lead came by itself less than `COMING_SECONDS` ago, and the player has not touched the screen since:
// what shows now came so.
bool HasJustComeByItself();
// The same for a lead that comes by itself over a screen that the player's own step opened, as the counter's over a
// grade's choice: it lets the controls through as such a screen does, but is no turn of the spacing.
void LeadsByItself(std::string_view what);
// A screen that answers the player's own step a moment after it, as the staff screen that an office opens once the
// camera has shown it built: he may have looked away meanwhile and walk on, so it lets the controls through as a lead
// that comes by itself does, until he touches it. Players' drags landed on such a screen a second or more after the pad
// paid.
void OpensAfterHisStep(std::string_view what);
// What a mat or an offer on the floor opens as he stops on it: he sees it come, and a finger that lands on it is its
// own from the first frame, but he may have stopped there between two drags and mean to walk on, so a drag or a key
// begun on it walks him on until he touches it.
void AnswersHisStep(std::string_view what);
// Whether a finger that lands now reaches the stick through what stands over it.
bool LetsThroughToTheStick();
// Whether a steering key that goes down now does, and a finger that moves on as a drag from where it landed.
bool LetsKeysThroughToTheStick();
bool LetsDragsThroughToTheStick();
// A finger that went through a screen that came by itself steers the chef now.
bool IsSteeringThrough();
// Follows a screen that came by itself over the world, from the moment it shows until it goes: once the player steers
// through it before he has touched it, by a finger or a key, `answer` gives it at once the answer that asks nothing of
// him, and the world stays in sight as he lets go. What it gives is taken as by its plain claim, what it offers is
// declined, and it does not come back by itself: put aside to come back at each pause, the first jewels' guide came
// six times in twenty minutes and never gave its jewels, and its returns took the turns of three levels' views.
// `isUp` says whether it stands.
Routine AnswerAWalkThrough(std::function<bool()> isUp, std::function<void()> answer);
// A finger is down, or was lifted less than `FINGER_LINGERS_SECONDS` ago, on its way to the next tap.
inline constexpr double FINGER_LINGERS_SECONDS = 0.6;
bool IsAFingerOnTheScreen();
// An ad, or the break's notice or countdown that leads to one.
bool IsAdUp();
// Whether a screen, a camera visit or an ad holds the player now.
bool IsScreenUp();
// A guest has paid: a stage entered new is his to play until then.
void OnSale();
// The player has picked up the money of a sale.
void OnTakings();

}  // namespace PlayerAttention

// Keeps, in the game's time, when a screen last stood and when the player last touched the controls, and lets the stick
// be reached through a screen that has just come by itself. An area of the HUD, made as it wakes.
class AttentionClock : public Component {
public:
    void Awake() override;
    void Update() override;

    bool MayOpenByItself() const;
    bool MayOfferByItself(bool isBreak) const;
    bool MayComeAgainByItself() const { return IsPause(false, true); }
    void GiveTheNextTurnAway() { _givesTheTurnAway = true; }
    double PlayBeforeTheNextByItself() const;
    double PlayOwedAfterTheLaunch() const;
    bool IsAPauseAwaited() const;
    bool HasLeftTheControls() const;
    void OpensByItself(std::string_view what, bool isBreak = false, bool takesATurn = true);
    void OpensAfterHisStep(std::string_view what, bool isSeenComing = false);
    void OnSale();
    void OnTakings() { _awaitsFirstTakings = false; }
    bool LetsThroughToTheStick() const;
    bool LetsKeysThroughToTheStick() const { return _isByItselfUp; }
    bool HasJustComeByItself() const;
    bool IsSteeringThrough() const;
    bool IsAFingerOnTheScreen() const;

private:
    // One that `givesWay` waits while another that asked lately is owed the turn.
    bool IsPause(bool needsEmptyHands, bool givesWay) const;
    void FollowTheStage();
    // `what` came, by itself or not, or an unnamed screen.
    void LogComing(std::string_view what, bool isByItself) const;
    void LetTheControlsThrough(bool reachesAtOnce = true);
    bool IsHisOwnComing() const;

    double _screenAt = 0, _adAt = -PlayerAttention::PLAY_AFTER_AN_AD, _handsAt = 0, _launchedAt = 0;
    // When the player last touched the controls; `_handsAt` counts the launch as such a moment too.
    double _touchedAt = -1;
    double _byItselfAt = -PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF;
    // The first sale of a stage entered new.
    double _firstSaleAt = -PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF;
    // In real time.
    double _cameAt = -1, _liftedAt = -PlayerAttention::FINGER_LINGERS_SECONDS;
    // In real time, when the last screen or lead that came by itself came.
    double _byItselfCameAt = -1;
    bool _wasInAdBreak = false, _awaitsFirstSale = false, _wasScreenUp = false;
    // The screens that stood last came while the player's hands were on the controls: they were his own.
    bool _wasHisOwnScreen = false;
    // Its first sale has been made, and its money still lies where the guest paid.
    bool _awaitsFirstTakings = false;
    // The last that came by itself was an ad break, or a lead that the player walked away from.
    bool _givesTheTurnAway = false;
    Vec2 _pointer{0};
    // A screen that came by itself stands, and the player has not touched the screen since; a finger that lands in the
    // first moments after it came reaches the stick.
    bool _isByItselfUp = false, _reachesAtOnce = false;
    // The finger that is down, or the last one, has held the stick.
    bool _hasFingerSteered = false, _wasSteeringThrough = false;
    Ref<GameObject> _stage;
    // When a screen that waits to come by itself last asked and lacked nothing but a pause. Asking is no change of
    // the rule's state.
    mutable double _awaitedAt = -1;
    // When something other than a break last asked whether it might come by itself.
    mutable double _othersAskedAt = -1;
};

// While the player steers the chef through a screen that came by itself, the layers where screens, popups and the
// leads' dims are drawn fade to mostly see-through, for him to see where he walks, and come back as he lets go. They
// answer a tap as before. An area of the HUD; the layers are those of sorting orders from `lowest` to `highest`, and
// the canvases of the screens that come by itself above them (`FadedWhileSteeredThrough`).
class SeeThroughWhileSteered : public Component {
public:
    static constexpr float SEE_THROUGH_ALPHA = 0.15f, FADE_SECONDS = 0.15f;
    int lowest = 0, highest = -1;

    void Update() override;
    float Alpha() const { return _alpha; }

private:
    float _alpha = 1;
};

// On the canvas of a screen that may come by itself over the layers of `SeeThroughWhileSteered`, as an ad break's
// notice or the VIP plans: it fades with them while the player steers through it. Over them unfaded, the notice left
// the chef to walk unseen under it.
class FadedWhileSteeredThrough : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot _slot;
};
