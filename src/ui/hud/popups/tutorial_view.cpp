#include "ui/hud/popups/tutorial_view.h"

#include "engine/ui/image.h"

void TutorialView::Open(int stepNumber) {
    gameObject->SetActive(true);
    Refresh(stepNumber);
}

void TutorialView::Touch() { handsImage->SetSprite(hands[0]); }

void TutorialView::TouchIn() { handsImage->SetSprite(hands[1]); }
