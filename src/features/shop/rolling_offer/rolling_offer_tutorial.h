#pragma once

#include "ui/hud/popups/tutorial_view.h"

class RollingOfferForm;

// Points at the rolling offer's button when it first shows, then, with the trail's first gift lifted above the dim, at
// the button that claims it, and ends once that gift is claimed or bought.
class RollingOfferTutorialView : public TutorialView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/RollingOfferTutorialView";

    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override { RefreshStep(*this, STEPS, stepNumber); }

private:
    // The first gift's button lies near the foot of the screen, so the hand comes up onto it rather than hang below.
    static constexpr Vec2 CLAIM_SHIFT{0, 80};
    // The longest that the gift waits for the opening screen to come to rest.
    static constexpr float SETTLE_SECONDS = 1;

    void PointAtButton();
    void PointAtGift();
    Routine LiftGiftAtRest(Ref<RollingOfferForm> gift);
    void Done();

    static constexpr std::array STEPS{&RollingOfferTutorialView::PointAtButton, &RollingOfferTutorialView::PointAtGift,
                                      &RollingOfferTutorialView::Done};

    Loan _button, _gift;
};
