#pragma once

#include "game/game_manager.h"

// Knows what can be built next, and shows it with the camera.
class GoalFocus : public GameArea {
public:
    using GameArea::GameArea;

    std::vector<Ref<Transform>> GetFocusGoal() const;
    // The press of the HUD's goal button.
    void FocusGoalButton();
    void FocusGoal(float waitTime);
    void ActiveFocusGoalButton();
    // Takes the build guide up again where it can be followed.
    void StageGuideActive();

private:
    Routine GoalTargetCameraFocus(float waitTime);
    bool CanResumeGuide() const;
};
