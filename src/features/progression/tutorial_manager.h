#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(ETutorialType, BattlePath, Counter, Draw, WorldMap, RollingOffer, Roulette, SkinRoom, StaffRoom, Delivery,
           SalesChallenge, SalesChallengeGaugeReward, Total);

// Plays the tutorials of the features.
namespace TutorialManager {

int WaitingCount();
bool IsEnableTutorial(ETutorialType type);
bool IsPlaying();
bool IsPlayingType(ETutorialType type);
// False when it is complete or cannot start now.
bool Start(ETutorialType type);
// Moves the playing tutorial on to that step.
void Play(ETutorialType type, int stepNumber);

}  // namespace TutorialManager
