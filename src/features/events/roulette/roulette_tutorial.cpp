#include "features/events/roulette/roulette_tutorial.h"

#include "engine/ui/controls/button.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"

void RouletteTutorialView::Init(Callback<> closeAction) {
    if (_isInit) return;
    _isInit = true;
    _closeAction = std::move(closeAction);
    if (const Ref<HudButton> button = Hud().Events().rouletteButton)
        _button = {button->transform, button->transform->Parent()};
}

void RouletteTutorialView::Refresh(int stepNumber) { RefreshStep(*this, STEPS, stepNumber); }

void RouletteTutorialView::PointAtButton() {
    if (!_button || _button.element->Parent() == transform) return;
    _button.element->gameObject->SetActive(true);
    Lift(_button);
    const Ref<HudButton> button = _button.element->GetComponent<HudButton>();
    PointAtControl(button && button->button ? button->button->transform : _button.element);
    Say("TUTORIAL_WHEEL_BUTTON");
}

void RouletteTutorialView::PointAtSpin() {
    Return(_button);
    // The spin's own button says what it does, and the wheel stays clear.
    Unsay();
    const Ref<RouletteView> wheel = RouletteManager::Instance().View();
    const Ref<RoulettePanel> panel = wheel ? wheel->Panel(ERouletteType::Normal) : Ref<RoulettePanel>{};
    if (!panel || !panel->btnSpin) return Done();
    // The hand hangs from the spin itself, wherever the wheel's layout puts it.
    PointAtControl(panel->btnSpin->transform);
    if (dimed) dimed->SetActive(false);
}

void RouletteTutorialView::Done() {
    Return(_button);
    Unsay();
    HandHome();
    Finish();
}

void RouletteTutorialView::Clear() {
    Return(_button);
    Unsay();
    if (dimed) dimed->SetActive(true);
    HandHome();
    Close();
}
