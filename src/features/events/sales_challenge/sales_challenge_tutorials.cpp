#include "features/events/sales_challenge/sales_challenge_tutorials.h"

#include <ranges>

#include "engine/ui/controls/button.h"
#include "features/events/sales_challenge/sales_challenge_view.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"

namespace {

TutorialView::Loan LoanOf(const Ref<Transform>& element) {
    return element ? TutorialView::Loan{element, element->Parent()} : TutorialView::Loan{};
}

}  // namespace

void SalesChallengeLeadView::Init(Callback<> closeAction) {
    if (_isInit) return;
    _isInit = true;
    _closeAction = std::move(closeAction);
    if (const Ref<HudButton> button = Hud().Events().salesChallengeButton) _button = LoanOf(button->transform);
    if (const Ref<SalesChallengeView> screen = Hud().Events().salesChallengeView) Borrow(*screen);
}

void SalesChallengeLeadView::Refresh(int stepNumber) { RefreshStep(*this, STEPS, stepNumber); }

void SalesChallengeLeadView::PointAtButton() {
    Lift(_button);
    // The button's title or rank under its icon stays in sight.
    const Ref<HudButton> button = Hud().Events().salesChallengeButton;
    PointAtControl(button && button->button ? button->button->transform : _button.element);
    Say(_buttonKey);
}

void SalesChallengeLeadView::WaitForScreen() {
    Return(_button);
    HandHome();
    Unsay();
    Hide();
}

void SalesChallengeLeadView::PointAtTarget() {
    Lift(_target);
    PointAtControl(_target.element);
    for (Loan& loan : _beside) Lift(loan);
    if (_saysBelowHand)
        SayBelowHand(_targetKey);
    else
        Say(_targetKey);
}

void SalesChallengeLeadView::Done() {
    ReturnAll();
    HandHome();
    Finish();
}

void SalesChallengeLeadView::ReturnAll() {
    Unsay();
    Return(_button);
    // Last lifted first, so that each takes back the place among its siblings that it left.
    for (const Loan& loan : std::views::reverse(_beside)) Return(loan);
    Return(_target);
}

void SalesChallengeLeadView::Clear() {
    ReturnAll();
    HandHome();
    Close();
}

void SalesChallengeTutorialView::Borrow(const SalesChallengeView& screen) {
    _buttonKey = "TUTORIAL_CHALLENGE_BUTTON";
    _targetKey = "TUTORIAL_CHALLENGE_START";
    _target = LoanOf(screen.RtStartButton());
    // The state and how to score stand above the start, and the screen is bare below it.
    _saysBelowHand = true;
    // The descriptions all go back to where the first of them lives.
    if (screen.trChallengeDesc.empty() || !screen.trChallengeDesc.front()) return;
    const Ref<Transform> home = screen.trChallengeDesc.front()->Parent();
    for (const Ref<RectTransform>& description : screen.trChallengeDesc) _beside.push_back({description, home});
}

void SalesChallengeGaugeRewardTutorialView::Borrow(const SalesChallengeView& screen) {
    _buttonKey = "TUTORIAL_GAUGE_BUTTON";
    _targetKey = "TUTORIAL_GAUGE_REWARD";
    _target = LoanOf(screen.RtGaugeRewardButton());
}
