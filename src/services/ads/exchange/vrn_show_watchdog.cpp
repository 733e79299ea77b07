/*
 * Armed watchdogs listen on a tick event shared for the run, so TickAll drives them together and
 * HasActive tells whether one waits.
 */
#include "services/ads/exchange/vrn_show_watchdog.h"

#include "engine/core/runtime.h"

namespace {

struct Armed {
    Event<double> tick;
};

Event<double>& Ticks() { return PerRun<Armed>().tick; }

}  // namespace

void VRNShowWatchdog::TickAll(double seconds) { Ticks().Raise(seconds); }
bool VRNShowWatchdog::HasActive() { return Ticks().HasListeners(); }

void VRNShowWatchdog::Arm() {
    Cancel();
    _phase = Phase::WaitingShown;
    Ticks().Add(this, &VRNShowWatchdog::Tick);
}

void VRNShowWatchdog::NotifyShown() {
    if (_phase == Phase::Idle) return;
    _phase = Phase::Showing;
    _elapsed = 0;
}

void VRNShowWatchdog::Cancel() {
    _phase = Phase::Idle;
    _elapsed = 0;
    Ticks().Remove(this);
}

void VRNShowWatchdog::Tick(double seconds) {
    const Phase phase = _phase;
    const double elapsed = _elapsed += seconds;
    if (elapsed < (phase == Phase::WaitingShown ? ShowEnterTimeoutSec : ShowWatchdogSec)) return;
    // Cancel comes before the callback, so the callback may arm the watchdog again; phase and
    // elapsed were copied because Cancel clears them.
    Cancel();
    _onExpire(phase, elapsed);
}
