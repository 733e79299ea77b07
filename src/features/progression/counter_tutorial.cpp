#include "features/progression/counter_tutorial.h"

#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/upgrades/upgrade_object_view.h"

bool CounterTutorial::IsEnableTutorial() const { return !IsCompleteTutorial() && Game().StageId() == 0; }

void CounterTutorial::OnStandAside(bool isAside) {
    for (auto& slot : Hud().upgradeObjectView->slots)
        slot.canvas->sortingOrder = isAside ? 0 : TutorialManager::SORTING_ORDER + 1;
}

void CounterTutorialView::Refresh(int stepNumber) {
    // Hung from the bottom edge, it keeps its height whatever the window does.
    backgroundRect->SetAnchors({0, 0}, {1, 0});
    backgroundRect->SetOffsets({0, 0}, {0, DIM_SCALE});

    const auto& slots = Hud().upgradeObjectView->slots;
    // At the card as at any control, from its rim, where it leaves the card's picture and words in sight.
    if (stepNumber < std::ssize(slots)) {
        const Ref<Transform>& anchor = slots.at(stepNumber).tutorialAnchor;
        return PointAtControl(anchor ? anchor->Parent() : Ref<Transform>());
    }
    HoldHandAt(transform, FINGER_END_POSITION);
    Finish();
}

void CounterTutorialView::Clear() {
    HoldHandAt(transform, FINGER_END_POSITION);
    Close();
}
