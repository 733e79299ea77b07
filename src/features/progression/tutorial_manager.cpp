#include "features/progression/tutorial_manager.h"

#include "engine/core/log.h"

namespace TutorialManager {

bool IsEnableTutorial(ETutorialType) {
    NotBuiltYet("TutorialManager::IsEnableTutorial");
    return false;
}

bool IsPlayingType(ETutorialType) {
    NotBuiltYet("TutorialManager::IsPlayingType");
    return false;
}

bool Start(ETutorialType) {
    NotBuiltYet("TutorialManager::Start");
    return false;
}

}  // namespace TutorialManager
