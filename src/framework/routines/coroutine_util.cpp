/*
 * Implements the one wait behind CoroutineUtil's helpers: a deadline on a chosen clock, optionally
 * joined with a predicate.
 */
#include "framework/routines/coroutine_util.h"

#include "engine/core/time.h"

namespace CoroutineUtil {
namespace {

double Now(Clock clock) {
    if (clock == Clock::Scaled) return Time::Now();
    return clock == Clock::Unscaled ? Time::UnscaledNow() : Time::RealNow();
}

}  // namespace

Routine WaitFor(Clock clock, double sec, Predicate predicate, Needs needs, bool goal) {
    const double secDone = Now(clock) + sec;
    const auto isOver = [&] {
        // Written as a negation, this makes a NaN `sec` count as over instead of waiting for ever.
        const bool timeIsUp = !(Now(clock) < secDone);
        if (!predicate) return timeIsUp;
        return needs == Needs::Either ? timeIsUp || predicate() == goal : timeIsUp && predicate() == goal;
    };
    if (!isOver()) co_await ::WaitUntil(isOver);
}

}  // namespace CoroutineUtil
