/*
 * Shows the star level with its experience and opens the reward track from its button. Both forms
 * of Set end in Refresh, which updates the red dot, stops a slide still under way, then either
 * writes the new values at once or sends out stars and slides from the remembered experience to
 * the new one. Either way RefreshText writes level, figures and bar together. Init must run before
 * the button is used, as it stores the action that a press calls.
 */
#include "ui/hud/widgets/star_progress_ui.h"

#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text_label.h"
#include "features/progression/battle_path_manager.h"
#include "features/progression/star_creator.h"
#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "game/singletons.h"
#include "save/instance_save_data.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/integer_text.h"
#include "ui/kit/locale/locale_helper.h"

namespace {

constexpr std::string_view SLIDE_ID = "ProgressTween";
constexpr float SLIDE_SECONDS = 0.5f, PAUSE_AFTER_STARS = 0.25f;

}  // namespace

void StarProgressUI::Init(Callback<> openAction) {
    if (_starCreator) return;
    _starCreator = std::make_shared<StarCreator>();
    _openAction = std::move(openAction);
    GO_Reddot->SetActive(false);
}

void StarProgressUI::Set(bool levelUp, int level, int prevExp, int exp, int needExp, Vec3 from, bool animate) {
    // Overrides the remembered start; the overload without `prevExp` goes on from the last
    // refresh.
    _prevExp = prevExp;
    Refresh(levelUp, level, exp, needExp, from, animate);
}

void StarProgressUI::Refresh(bool levelUp, int level, int exp, int needExp, Vec3 from, bool animate) {
    RefreshRedDot(levelUp);
    // A slide that ran on would write its older values over these.
    Tweens::KillId(SLIDE_ID);
    // Until Init has made the star creator, an animated call writes its values at once.
    if (animate && _starCreator) {
        // From 10 to 30 of 50 at level 2, the gain is 20, the label reads 3 and the bar runs from
        // 0.2 to 0.6.
        _starCreator->Create(exp - _prevExp, from, RTF_Star->Position());
        SlideAnimation(level + 1, _prevExp, exp, needExp);
    } else {
        RefreshText(level + 1, static_cast<float>(exp), needExp);
    }
    _prevExp = exp;
}

void StarProgressUI::SlideAnimation(int level, int startExp, int targetExp, int maxExp) {
    const auto show = [this, level, maxExp](float exp) { RefreshText(level, exp, maxExp); };
    Tweens::Value<float>(this, startExp, targetExp, SLIDE_SECONDS, show)
        .Delay(_starCreator->StartMoveTime() + PAUSE_AFTER_STARS)
        .Id(SLIDE_ID);
}

void StarProgressUI::RefreshText(int level, float exp, int maxExp) {
    TMP_IntegerText::SetText(TMP_Level, level);
    const bool isMax = exp == static_cast<float>(maxExp);
    // Kept in the player's language as texts that name their key are, since at the top level nothing writes it again.
    if (isMax)
        LocaleHelper::Localize(TMP_Exp, "Max");
    else
        TMP_Exp->SetText(Format("{0}/{1}", static_cast<int>(exp), maxExp));
    // A need of 0 or less fills the bar instead of dividing by it. In mid-slide, 37.5 of 50 gives
    // 0.75 while the text, cut to a whole number, reads 37/50.
    slider->SetValue(isMax || maxExp <= 0 ? 1 : exp / maxExp);
    if (isMax && Singletons::uiManager()) Hud().CloseFocusGoalButton();
}

void StarProgressUI::RefreshRedDot(bool levelUp) {
    if (!Singletons::gameManager()) return;
    // At stage 0 with star level 0 the dot is left as it was, which after Init is hidden.
    if (Game().StageId() == 0 && Game().CurInstanceData().stageStarLevel == 0) return;
    GO_Reddot->SetActive(BattlePathManager::IsAvailable() && (levelUp || CheckBattlePathReceiveItem()));
}

bool StarProgressUI::CheckBattlePathReceiveItem() const { return BattlePathManager::GetReceiveItem(); }

void StarProgressUI::OnButtonEvent(const Ref<Button>& button) {
    if (button != BTN_BattlePath) return;
    _openAction();
    if (TutorialManager::IsEnableTutorial(ETutorialType::BattlePath))
        TutorialManager::Play(ETutorialType::BattlePath, 1);
}
