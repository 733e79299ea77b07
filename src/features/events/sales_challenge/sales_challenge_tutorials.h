#pragma once

#include <vector>

#include "ui/hud/popups/tutorial_view.h"

class SalesChallengeView;

// A lead of the sales challenge's: the hand points at the HUD button, waits while the screen opens, and then points at
// one control of the screen, lifted with whatever it explains, until that control is pressed.
class SalesChallengeLeadView : public TutorialView {
public:
    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override;

protected:
    // What the third step points at, and what it lifts beside it.
    virtual void Borrow(const SalesChallengeView& screen) = 0;

    Loan _target;
    std::vector<Loan> _beside;
    // What the caption says at the HUD button and at the target.
    std::string_view _buttonKey, _targetKey;
    // The caption at the target hangs under the hand, clear of what the screen says above it.
    bool _saysBelowHand = false;

private:
    void PointAtButton();
    void WaitForScreen();
    void PointAtTarget();
    void Done();
    void ReturnAll();

    static constexpr std::array STEPS{&SalesChallengeLeadView::PointAtButton, &SalesChallengeLeadView::WaitForScreen,
                                      &SalesChallengeLeadView::PointAtTarget, &SalesChallengeLeadView::Done};

    Loan _button;
};

// Leads a player into the first challenge: its start, with how to score beside it.
class SalesChallengeTutorialView : public SalesChallengeLeadView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/SalesChallengeTutorialView";

protected:
    void Borrow(const SalesChallengeView& screen) override;
};

// Shows where the gauge pays, once its first reward is ready.
class SalesChallengeGaugeRewardTutorialView : public SalesChallengeLeadView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/SalesChallengeGaugeRewardTutorialView";

protected:
    void Borrow(const SalesChallengeView& screen) override;
};
