/*
 * Shows one answer button and passes its clicks to the action given last. The button's active flag
 * is the only record of whether an answer is awaited.
 */
#include "world/player/cut_scenes/direction_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "ui/kit/locale/locale_helper.h"

void DirectionView::Awake() {
    // Added once; it looks the action up at each click, so ActiveButton only has to replace the
    // stored one.
    BTN_Play->onClick.Add(this, [this] { _playAction(); });
    // Hidden from the start, so IsAsking is false until a scene shows the button.
    InActiveButton();
}

void DirectionView::ActiveButton(DirectionCharacterType type, Callback<> playAction) {
    LocaleHelper::Localize(TMP_Talk, Format("DIRECTION_CHARACTER_{0}_TALK2", ToInt(type)));
    _playAction = std::move(playAction);
    BTN_Play->gameObject->SetActive(true);
    Tweens::Scale(BTN_Play->transform, 1, 0.3f).From(0.6f).Eased(Ease::OutBack);
}

void DirectionView::InActiveButton() { BTN_Play->gameObject->SetActive(false); }

bool DirectionView::IsAsking() const { return BTN_Play->gameObject->ActiveSelf(); }
