#pragma once

#include "engine/core/event.h"

// Gives a show up when the exchange stays silent about it.
class VRNShowWatchdog : public Object {
public:
    enum class Phase { Idle, WaitingShown, Showing };

    // The longest waits for the ad to appear, and then for it to end.
    static constexpr double ShowEnterTimeoutSec = 15, ShowWatchdogSec = 120;

    static void TickAll(double seconds);
    static bool HasActive();

    // It is called with the phase that ran out and the seconds spent in it.
    explicit VRNShowWatchdog(Callback<Phase, double> onExpire) : _onExpire(std::move(onExpire)) {}

    Phase CurrentPhase() const { return _phase; }
    void Arm();
    void NotifyShown();
    void Cancel();

private:
    void Tick(double seconds);

    Callback<Phase, double> _onExpire;
    Phase _phase = Phase::Idle;
    double _elapsed = 0;
};
