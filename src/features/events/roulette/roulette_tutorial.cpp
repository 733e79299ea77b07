#include "features/events/roulette/roulette_tutorial.h"

#include <optional>

#include "engine/ui/controls/button.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/roulette/roulette_view.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/widgets/focus_overlay.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

// Seconds that the wheel may take to pop in.
constexpr float WHEEL_SETTLES_SECONDS = 1;

}  // namespace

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
    // A player who took the free spin before the lead came has turned the wheel into the super wheel, whose spins are
    // ads: there is no free spin left to lead to.
    if (!panel || !panel->btnSpin || RouletteManager::Instance().CurType() != ERouletteType::Normal) return Done();
    // At once, so that a tap on the spin as the wheel pops in is not lost: the hand hangs from the spin itself,
    // wherever the wheel's layout puts it.
    PointAtControl(panel->btnSpin->transform);
    if (dimed) dimed->SetActive(false);
    StopRoutine("ShowTheWheel");
    StartRoutine("ShowTheWheel", ShowTheWheel(panel));
}

Routine RouletteTutorialView::ShowTheWheel(Ref<RoulettePanel> panel) {
    co_await AtRest(RectOf(panel->btnSpin), WHEEL_SETTLES_SECONDS);
    if (!panel || !panel->btnSpin) co_return;
    _spin = LoanFrom(panel->btnSpin);
    Lift(_spin);
    PointAtControl(_spin.element);
    const Ref<RectTransform> wheel = RectOf(panel->board);
    if (!focus || !wheel) co_return;
    HudClearance::ScreenBox around;
    for (const Vec2& corner : {wheel->LocalRect().Min(), wheel->LocalRect().Max()})
        if (const std::optional<Vec2> local = viewRect->ScreenToLocal(wheel->LocalToScreen(corner))) around.Add(*local);
    if (around.IsEmpty()) co_return;
    const Vec2 size = around.high - around.low;
    focus->Focus((around.low + around.high) / 2.f, Vec2(std::max(size.x, size.y) + 2 * AROUND_THE_WHEEL));
}

void RouletteTutorialView::LeaveTheWheel() {
    StopRoutine("ShowTheWheel");
    Return(_spin);
    if (focus) focus->Hide();
    if (dimed) dimed->SetActive(true);
}

void RouletteTutorialView::Done() {
    Return(_button);
    LeaveTheWheel();
    Unsay();
    HandHome();
    Finish();
}

void RouletteTutorialView::Clear() {
    Return(_button);
    Unsay();
    LeaveTheWheel();
    HandHome();
    Close();
}
