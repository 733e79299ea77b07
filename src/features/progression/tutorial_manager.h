#pragma once

#include <initializer_list>

#include "engine/core/enum.h"
#include "engine/scene/transform.h"

class UpdateTransparentPartShader;

NAMED_ENUM(ETutorialType, BattlePath, Counter, Draw, WorldMap, RollingOffer, Roulette, SkinRoom, StaffRoom, Delivery,
           SalesChallenge, SalesChallengeGaugeReward, Total);

// Plays the tutorials of the features, one at a time and in the order in which they first ask. Total, which has no
// tutorial, counts as complete.
namespace TutorialManager {

// Of the overlays. What a tutorial points at draws one higher.
inline constexpr int SORTING_ORDER = 55;

// The preference that records it as complete, known before the game runs, so that a save can be made with it seen.
// Empty for Total.
std::string_view CompletionKey(ETutorialType type);
// The preference that counts how often the player has walked on under its lead over the world.
std::string WalkedAwayKey(ETutorialType type);

bool IsEnableTutorial(ETutorialType type);
bool IsCompleteTutorial(ETutorialType type);
void SetCompleteTutorial(ETutorialType type, bool isComplete);
bool IsFirstTime(ETutorialType type);
int GetIndex(ETutorialType type);
void SetIndex(ETutorialType type, int index);

// False when it is complete, or behind another. It then keeps its place in the queue, and the caller must try again.
bool Start(ETutorialType type);
// For a caller that asks only once: a tutorial that cannot start now does not stay queued.
bool TryStart(ETutorialType type);
// The same for a lead that answers what the player has just done, as his claim of a level: it begins as soon as the
// screen is free, as a screen of his own does, rather than at a pause after some play, unless his hands are on the
// controls again by then. Coming by itself minutes after the level, the star bar's lead was one more screen in the way.
bool TryStartAsAnAnswer(ETutorialType type);
// For a lead that a button or a moment of play asks for, again until it begins: as `Start`, but while the player has
// had less than `PAUSE_BETWEEN_LEADS` of play since the last tutorial ended and the screen that it led to closed, it
// only takes its place in the queue, so that leads that are due together come one by one with play between them.
inline constexpr float PAUSE_BETWEEN_LEADS = 30;
bool StartLead(ETutorialType type);
// Moves the playing tutorial on to that step, once the screen is free.
void Play(ETutorialType type, int stepNumber);
// Ends it for good.
void Close(ETutorialType type);
// Gives an unfinished one up, so that it runs from its start another time.
void Clear(ETutorialType type);
// For a starter that asks only while what the tutorial points at shows, once that has gone: a tutorial that waits in
// line, with no step shown, is given up as by `Clear`, so that it holds back neither the ad breaks nor those behind it.
// The starter asks again once it shows, and the tutorial joins the line at its end.
void LeaveLine(ETutorialType type);

// None while the one that plays is a lead that the player walked away from, which holds nothing back until it comes
// again; `WaitingCount` leaves that one out too.
bool IsPlaying();
bool IsPlayingType(ETutorialType type);
bool IsPlayingType(std::initializer_list<ETutorialType> types);
// Total when none plays.
ETutorialType GetPlayingType();
int WaitingCount();

// The dimming with a hole that a tutorial may point through, made on first use. Empty when it cannot be made.
Ref<UpdateTransparentPartShader> FocusDimed();

}  // namespace TutorialManager
