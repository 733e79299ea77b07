#include "features/events/roulette/roulette_tutorial.h"

#include "features/events/roulette/roulette_manager.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"

void RouletteTutorialView::Init(Callback<> closeAction) {
    if (_isInit) return;
    _isInit = true;
    _closeAction = std::move(closeAction);
    if (const Ref<HudButton> button = Hud().Events().rouletteButton)
        _button = {button->transform, button->transform->Parent()};
}

void RouletteTutorialView::Refresh(int stepNumber) {
    if (handsRect) handsRect->SetLocalEulerAngles(Vec3(0));
    PlayStep(*this, STEPS, stepNumber);
}

void RouletteTutorialView::PointAtButton() {
    if (!_button || _button.element->Parent() == transform) return;
    _button.element->gameObject->SetActive(true);
    Lift(_button);
    HoldHandAt(_button.element, BUTTON_HAND_POSITION);
}

void RouletteTutorialView::PointAtSpin() {
    Return(_button);
    const Ref<RectTransform> contents = RouletteManager::Instance().RTF_Contents();
    if (!contents) return Done();
    HoldHandAt(contents, SPIN_HAND_POSITION);
    if (dimed) dimed->SetActive(false);
}

void RouletteTutorialView::Done() {
    Return(_button);
    HandHome();
    Finish();
}

void RouletteTutorialView::Clear() {
    Return(_button);
    if (dimed) dimed->SetActive(true);
    HandHome();
    Close();
}
