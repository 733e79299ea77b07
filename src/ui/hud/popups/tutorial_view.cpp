#include "ui/hud/popups/tutorial_view.h"

#include "engine/ui/image.h"

void TutorialView::Open(int stepNumber) {
    gameObject->SetActive(true);
    Refresh(stepNumber);
}

void TutorialView::Touch() { handsImage->SetSprite(hands[0]); }

void TutorialView::TouchIn() { handsImage->SetSprite(hands[1]); }

void TutorialView::Lift(Loan& loan) {
    if (!loan.element || loan.element->Parent() == transform) return;
    if (loan.homeIndex < 0) loan.homeIndex = loan.element->SiblingIndex();
    loan.element->SetParent(transform);
}

void TutorialView::Return(const Loan& loan) {
    if (!loan || loan.element->Parent() == loan.home) return;
    loan.element->SetParent(loan.home);
    if (loan.homeIndex >= 0) loan.element->SetSiblingIndex(loan.homeIndex);
}

void TutorialView::PointAt(const Ref<Transform>& target, Vec2 shift) {
    HoldHandAt(target, FINGER_END_POSITION + Vec3(shift, 0));
}

void TutorialView::HoldHandAt(const Ref<Transform>& target, Vec3 localPosition) {
    if (!target || !handsRect) return;
    handsRect->SetParent(target, false);
    handsRect->SetLocalPosition(localPosition);
    handsRect->SetLocalScale(FINGER_SCALE);
    handsRect->gameObject->SetActive(true);
}

void TutorialView::HandHome() {
    if (handsRect) handsRect->SetParent(transform, false);
}

void TutorialView::Finish() {
    if (_closeAction) _closeAction();
}
