#pragma once

#include "ui/hud/popups/tutorial_view.h"

// Points at the delivery button when it first pops in, and ends once the delivery screen opens.
class DeliveryTutorialView : public TutorialView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/DeliveryTutorialView";

    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override { RefreshStep(*this, STEPS, stepNumber); }

private:
    void PointAtButton();
    void Done();

    static constexpr std::array STEPS{&DeliveryTutorialView::PointAtButton, &DeliveryTutorialView::Done};

    Loan _button;
};
