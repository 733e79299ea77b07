/*
 * Walks through numbered steps: the star bar is lifted and pointed at, then put back while the
 * hand moves on to a reward, then the caption and hand are taken away. The star bar is only on
 * loan, so it has to go back: the second step returns it on the normal way through, and Clear does
 * so when the tutorial is broken off.
 */
#include "features/progression/tutorials/battle_path_tutorial.h"

#include "features/progression/battle_path/battle_path_views.h"
#include "features/progression/battle_path_helper.h"
#include "game/game_manager.h"
#include "save/instance_save_data.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/star_progress_ui.h"

bool BattlePathTutorial::IsEnableTutorial() const {
    // Stage ids count from 0, so this holds in the first stage alone.
    return !IsCompleteTutorial() && Game().StageId() == 0 && Game().CurInstanceData().stageStarLevel >= 1 && HasView();
}

void BattlePathTutorialView::Init(Callback<> closeAction) {
    if (!InitOnce(std::move(closeAction))) return;
    _starBar = LoanFrom(Hud().progressUI);
}

void BattlePathTutorialView::PointAtStarBar() {
    Lift(_starBar);
    PointAtControl(_starBar.element);
    Say("TUTORIAL_TRACK_STAR_BAR");
}

void BattlePathTutorialView::PointAtFirstReward() {
    Return(_starBar);
    // At its "Get" button, which is what the finger has to press; the reward's card where it has none.
    const Ref<Transform> reward = BattlePathHelper::TutorialButton();
    const Ref<BattlePathButtonView> view = reward ? reward->GetComponent<BattlePathButtonView>() : nullptr;
    // A button hidden by itself or by a parent would leave the finger pointing at nothing visible.
    if (view && view->BTN_Get && view->BTN_Get->gameObject->ActiveInHierarchy())
        PointAtControl(view->BTN_Get->transform);
    else
        PointAtControl(reward);
    Say("TUTORIAL_TRACK_FIRST_REWARD");
}

void BattlePathTutorialView::Done() {
    Unsay();
    HandHome();
    Finish();
}

void BattlePathTutorialView::Clear() {
    Return(_starBar);
    Unsay();
    HandHome();
    Close();
}
