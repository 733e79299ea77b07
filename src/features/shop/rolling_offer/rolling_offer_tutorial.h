#pragma once

#include "ui/hud/popups/tutorial_view.h"

// Points at the rolling offer's button when it first shows, then, with the trail's first gift lifted above the dim, at
// the button that claims it, and ends once that gift is claimed or bought.
class RollingOfferTutorialView : public TutorialView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/RollingOfferTutorialView";

    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override { PlayStep(*this, STEPS, stepNumber); }

private:
    static constexpr Vec2 BUTTON_SHIFT{40, 0};

    void PointAtButton();
    void PointAtGift();
    void Done();

    static constexpr std::array STEPS{&RollingOfferTutorialView::PointAtButton, &RollingOfferTutorialView::PointAtGift,
                                      &RollingOfferTutorialView::Done};

    Loan _button, _gift;
};
