#pragma once

#include "ui/hud/popups/tutorial_view.h"

class RoulettePanel;
class UpdateTransparentPartShader;

// Leads a player to the prize wheel: its HUD button, then, over the opened wheel, the spin.
class RouletteTutorialView : public TutorialView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/RouletteTutorialView";

    // In the overlay's units: how far the hole round the wheel reaches past its rim, so that its pointer shows whole.
    static constexpr float AROUND_THE_WHEEL = 30;
    // Its own dim, which gives way, while the spin is lifted above it, to a dim with a hole round the wheel: the whole
    // wheel shows, and the close above it, which does nothing until the spin, stays under the dim.
    Ref<GameObject> dimed;
    Ref<UpdateTransparentPartShader> focus;
    LINKS(dimed, focus)

    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override;

private:
    void PointAtButton();
    void PointAtSpin();
    void Done();
    // Once the wheel has popped in: lifted before, the spin would stand apart from it, and the hole would fit the wheel
    // while it still grows.
    Routine ShowTheWheel(Ref<RoulettePanel> panel);
    void LeaveTheWheel();

    static constexpr std::array STEPS{&RouletteTutorialView::PointAtButton, &RouletteTutorialView::PointAtSpin,
                                      &RouletteTutorialView::Done};

    Loan _button, _spin;
};
