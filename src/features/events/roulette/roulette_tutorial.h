#pragma once

#include "ui/hud/popups/tutorial_view.h"

// Leads a player to the prize wheel: its HUD button, then, over the opened wheel, the spin.
class RouletteTutorialView : public TutorialView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/RouletteTutorialView";

    // Its own dim, which gives way so that the whole wheel shows while the hand points at the spin.
    Ref<GameObject> dimed;
    LINKS(dimed)

    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override;

private:
    void PointAtButton();
    void PointAtSpin();
    void Done();

    static constexpr std::array STEPS{&RouletteTutorialView::PointAtButton, &RouletteTutorialView::PointAtSpin,
                                      &RouletteTutorialView::Done};

    Loan _button;
};
