#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(ETutorialType, RollingOffer);

// Plays the tutorials of the features.
namespace TutorialManager {

int WaitingCount();
bool IsEnableTutorial(ETutorialType type);
bool IsPlaying();
bool IsPlayingType(ETutorialType type);
// False when it is complete or cannot start now.
bool Start(ETutorialType type);

}  // namespace TutorialManager
