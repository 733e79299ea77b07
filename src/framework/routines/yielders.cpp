#include "framework/routines/yielders.h"

#include "engine/core/time.h"

namespace {

Routine WaitOnClock(double (*now)(), double seconds) {
    for (const double deadline = now() + seconds; now() < deadline;) co_await NextFrame();
}

}  // namespace

Routine Yielders::WaitForSecondsRealtime(double sec) { return WaitOnClock(Time::RealNow, sec); }

Routine Yielders::WaitForSecondsUnscaled(double sec) { return WaitOnClock(Time::UnscaledNow, sec); }

Routine Yielders::WaitUntil(std::function<bool()> predicate) {
    while (predicate && !predicate()) co_await NextFrame();
}

Routine Yielders::WaitWhile(std::function<bool()> predicate) {
    while (predicate && predicate()) co_await NextFrame();
}
