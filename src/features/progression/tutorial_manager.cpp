#include "features/progression/tutorial_manager.h"

#include "engine/core/log.h"

bool TutorialManager::IsPlaying() {
    NotBuiltYet("TutorialManager::IsPlaying");
    return {};
}
int TutorialManager::WaitingCount() {
    NotBuiltYet("TutorialManager::WaitingCount");
    return {};
}
bool TutorialManager::IsEnableTutorial(ETutorialType) {
    NotBuiltYet("TutorialManager::IsEnableTutorial");
    return {};
}
bool TutorialManager::IsPlayingType(ETutorialType) {
    NotBuiltYet("TutorialManager::IsPlayingType");
    return {};
}
bool TutorialManager::Start(ETutorialType) {
    NotBuiltYet("TutorialManager::Start");
    return {};
}

void TutorialManager::Play(ETutorialType, int) { NotBuiltYet("TutorialManager::Play"); }
