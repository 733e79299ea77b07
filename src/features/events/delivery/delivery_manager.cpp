/*
 * Keeps one delivery event going: its reward track, its screen and a clock that steps once a
 * second. Init makes the track and the screen, and StartTimer then starts the clock from the
 * track's end time. On each step the clock compares the local time with the ends of the operating
 * period and the break, and calls back when either begins. Once both are over it moves on by whole
 * cycles and resets the track.
 */
#include "features/events/delivery/delivery_manager.h"

#include <memory>

#include "app/app.h"
#include "app/notices/lasting_view.h"
#include "app/user/user.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "features/events/delivery/delivery_rewards.h"
#include "features/events/delivery/delivery_view.h"
#include "framework/log/debug_logger.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/ui_occlusion.h"

namespace DeliveryManager {
namespace {

constexpr float TICK_SECONDS = 1;

struct State {
    std::unique_ptr<DeliveryRewards> data;
    Ref<DeliveryView> view;
    DateTime operationEndTime, breakEndTime;
    Callback<> onOperatingStarted, onBreakingStarted;
    Callback<TimeSpan> inOperatingAction;
    RoutineHandle timerRoutine;
    bool isOperating = false, isBreaking = false, isTimerStarted = false;
};

State& Delivery() { return PerRun<State>(); }

TimeSpan Cycle() { return TimeSpan::FromMinutes(OPERATING_PERIOD() + BREAKING_PERIOD()); }

// Keeps a screen that exists already. The track must be there first, because the screen gets a
// plain pointer to it and does not own it.
void CreateView() {
    State& state = Delivery();
    if (state.view) return;
    state.view = MakeLastingView<DeliveryView>(Template(VIEW_PATH));
    if (!state.view) {
        DebugLogger::LogError(
            "[DeliveryManager - CreateView] _view를 가져오지 못했습니다. VIEW_PATH UI/Delivery/DeliveryView를 다시 "
            "확인해주세요.");
        return;
    }
    if (const Ref<Canvas> canvas = state.view->GetComponent<Canvas>()) Hud().occlusionChecker->RegisterCanvas(canvas);
    state.view->SetData(state.data.get());
    state.view->SetCloseEvent({state.view, [] { Hud().Events().DeliveryClose(); }});
    state.view->gameObject->SetActive(false);
}

// Moves the period on by whole cycles to the first end that is not past. False when the cycle has no length, which
// would never reach one.
bool CatchUp() {
    State& state = Delivery();
    DateTime end = state.operationEndTime;
    while (User::LocalNow() > end) {
        // The lengths are read from the remote config on each call, so the check in StartTimer
        // does not cover a value that changes while the clock runs.
        if (Cycle() <= TimeSpan::Zero()) return false;
        end += Cycle();
    }
    // With 60 minutes on and 30 off, an end at 12:00 seen at 14:40 moves to 13:30 and then 15:00.
    // The track starts afresh with that end, and the break lasts until 15:30.
    state.data->Reset(end);
    state.operationEndTime = end;
    state.breakEndTime = end.AddMinutes(BREAKING_PERIOD());
    return true;
}

Routine RunTimer() {
    State& first = Delivery();
    first.isTimerStarted = true;
    first.isOperating = first.isBreaking = false;
    first.operationEndTime = first.data->EndTime();
    first.breakEndTime = first.operationEndTime.AddMinutes(BREAKING_PERIOD());
    // The state of the step before, so that a start is reported once and not on each tick. Both
    // begin as false, which makes a clock started in the middle of a period report it as well.
    bool wasOperating = false, wasBreaking = false;
    while (true) {
        State& state = Delivery();
        const DateTime now = User::LocalNow();
        const TimeSpan left = state.operationEndTime - now;
        // The exact end still belongs to the period, and likewise for the break below.
        state.isOperating = left >= TimeSpan::Zero();
        state.isBreaking = false;
        if (state.isOperating) {
            if (!wasOperating) state.onOperatingStarted();
            state.inOperatingAction(left);
        } else {
            state.isBreaking = state.breakEndTime - now >= TimeSpan::Zero();
            if (state.isBreaking && !wasBreaking) state.onBreakingStarted();
        }
        // On the step that catches up, both flags stay false. The new period is reported on the
        // next tick, a second later. Without a usable cycle the clock stops here.
        if (!state.isOperating && !state.isBreaking && !CatchUp()) co_return;
        wasOperating = state.isOperating;
        wasBreaking = state.isBreaking;
        co_await WaitForSeconds(TICK_SECONDS);
    }
}

}  // namespace

bool DeliveryActive() { return RemoteConfigHelper::GetToInt("AB_DV_ACT") == 1; }
int OPERATING_PERIOD() { return RemoteConfigHelper::GetToInt("AB_DV_ON"); }
int BREAKING_PERIOD() { return RemoteConfigHelper::GetToInt("AB_DV_OFF"); }

void Init(Callback<> onOperatingStart, Callback<TimeSpan> onOperating, Callback<> onBreakStart) {
    if (!DeliveryActive()) return;
    State& state = Delivery();
    // A repeated call keeps the track and its progress and only replaces the callbacks. It does
    // not start the clock.
    if (!state.data) state.data = std::make_unique<DeliveryRewards>();
    CreateView();
    if (state.view) Hud().Popups().Register(EPopupView::DELIVERY, state.view->gameObject);
    state.isTimerStarted = state.isOperating = state.isBreaking = false;
    state.onOperatingStarted = std::move(onOperatingStart);
    state.inOperatingAction = std::move(onOperating);
    state.onBreakingStarted = std::move(onBreakStart);
}

void StartTimer() {
    State& state = Delivery();
    // There is no track while the event is off, so this call does nothing then.
    if (!state.data) return;
    // Only a track without an end gets a new one. A stored end is kept even when it is long past,
    // and the clock catches up from there.
    if (!state.data->HasEndTime()) state.data->Reset(User::LocalNow().AddMinutes(OPERATING_PERIOD()));
    // The old clock has to go first, or two of them would call back and reset the same track. The
    // new one reports the current period again.
    if (state.timerRoutine) {
        App::ReleaseCoroutine(state.timerRoutine);
        state.isTimerStarted = false;
    }
    // Periods that add up to nothing would start a new cycle on every step, for ever.
    if (Cycle() <= TimeSpan::Zero()) {
        DebugLogger::LogError("[DeliveryManager - StartTimer] AB_DV_ON + AB_DV_OFF is not above 0.");
        return;
    }
    state.timerRoutine = App::Coroutine(RunTimer());
}

DeliveryRewards* Data() { return Delivery().data.get(); }
Ref<DeliveryView> View() { return Delivery().view; }
bool IsViewShown() { return View() && View()->gameObject->ActiveSelf(); }

void HideView() {
    if (View()) View()->Hide({});
}

bool IsOperating() { return Delivery().isOperating; }
bool IsBreaking() { return Delivery().isBreaking; }
bool IsTimerStarted() { return Delivery().isTimerStarted; }
DateTime OperationEndTime() { return Delivery().operationEndTime; }
DateTime BreakEndTime() { return Delivery().breakEndTime; }

}  // namespace DeliveryManager
