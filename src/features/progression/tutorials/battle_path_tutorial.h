#pragma once

#include "features/progression/tutorial.h"
#include "ui/hud/popups/tutorial_view.h"

// Leads the player from the star bar to the first free reward of the track, after the first stage's first level-up.
class BattlePathTutorial : public ITutorial {
public:
    static constexpr std::string_view KEY = "battlePath_t_c_k";
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/BattlePathTutorialView";

    BattlePathTutorial() : ITutorial({"BattlePathTutorial", KEY, PREFAB_PATH}) {}

    bool IsEnableTutorial() const override;
    // It tells of the level just risen: come again two minutes after the player had walked on from it, it told him
    // twice.
    bool ComesAgainByItself() const override { return false; }
};

class BattlePathTutorialView : public TutorialView {
public:
    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override { RefreshStep(*this, STEPS, stepNumber); }

private:
    void PointAtStarBar();
    void PointAtFirstReward();
    void Done();

    static constexpr std::array STEPS{&BattlePathTutorialView::PointAtStarBar,
                                      &BattlePathTutorialView::PointAtFirstReward, &BattlePathTutorialView::Done};

    Loan _starBar;
};
