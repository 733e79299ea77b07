#pragma once

#include "features/progression/tutorial.h"
#include "ui/hud/popups/tutorial_view.h"

// Has the player try each of the three types at the first upgrade of the first stage's counter.
class CounterTutorial : public ITutorial {
public:
    static constexpr std::string_view KEY = "counter_t_c_k";
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/CounterTutorialView";

    CounterTutorial() : ITutorial({"CounterTutorial", KEY, PREFAB_PATH}) {}

    bool IsEnableTutorial() const override;

protected:
    // The slot that it points at is drawn above the overlay, and so must step aside with it.
    void OnStandAside(bool isAside) override;
};

// Dims only the upgrade popup, so that the counter stays in sight, and points at one slot after another.
class CounterTutorialView : public TutorialView {
public:
    static constexpr float DIM_SCALE = 742.4f;

    void Init(Callback<> closeAction) override { _closeAction = std::move(closeAction); }
    void Clear() override;
    void Refresh(int stepNumber) override;
};
