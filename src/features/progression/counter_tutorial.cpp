#include "features/progression/counter_tutorial.h"

#include "game/game_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/upgrades/upgrade_object_view.h"

bool CounterTutorial::IsEnableTutorial() const { return !IsCompleteTutorial() && Game().StageId() == 0; }

void CounterTutorialView::Refresh(int stepNumber) {
    // Hung from the bottom edge, it keeps its height whatever the window does.
    backgroundRect->SetAnchors({0, 0}, {1, 0});
    backgroundRect->SetOffsets({0, 0}, {0, DIM_SCALE});

    const auto& slots = Hud().upgradeObjectView->slots;
    if (stepNumber < std::ssize(slots)) return PutHand(slots.at(stepNumber).tutorialAnchor, HAND_LIFT);
    PutHand(transform, {});
    _closeAction();
}

void CounterTutorialView::Clear() {
    PutHand(transform, {});
    Close();
}

void CounterTutorialView::PutHand(const Ref<Transform>& parent, Vec3 offset) {
    handsRect->SetParent(parent, false);
    handsRect->SetLocalPosition(FINGER_END_POSITION + offset);
    handsRect->SetLocalScale(FINGER_SCALE);
}
