#pragma once

#include <functional>

#include "engine/scene/routine.h"

// Waits that, unlike the engine's, cost no frame when they are already satisfied. Time counts from the routine's start.
namespace CoroutineUtil {

enum class Clock { Scaled, Unscaled, Real };
// Whether one of the time and the condition ends a combined wait, or only both.
enum class Needs { Either, Both };

// An empty predicate is not waited for.
using Predicate = std::function<bool()>;

// Waits for the time and for the predicate to give `goal`. It is asked only while the outcome depends on it.
Routine WaitFor(Clock clock, double sec, Predicate predicate = {}, Needs needs = Needs::Both, bool goal = true);

inline Routine WaitForSeconds(double sec) { return WaitFor(Clock::Scaled, sec); }
inline Routine WaitForSecondsUnscaled(double sec) { return WaitFor(Clock::Unscaled, sec); }
inline Routine WaitForSecondsRealtime(double sec) { return WaitFor(Clock::Real, sec); }
inline Routine WaitUntil(Predicate predicate) { return WaitFor(Clock::Scaled, 0, std::move(predicate)); }
inline Routine WaitWhile(Predicate predicate) {
    return WaitFor(Clock::Scaled, 0, std::move(predicate), Needs::Both, false);
}

template <Clock CLOCK, Needs NEEDS, bool GOAL>
Routine CombinedWait(double sec, Predicate predicate) {
    return WaitFor(CLOCK, sec, std::move(predicate), NEEDS, GOAL);
}

inline constexpr auto WaitForSecondsOrUntil = CombinedWait<Clock::Scaled, Needs::Either, true>;
inline constexpr auto WaitForSecondsAndUntil = CombinedWait<Clock::Scaled, Needs::Both, true>;
inline constexpr auto WaitForSecondsOrWhile = CombinedWait<Clock::Scaled, Needs::Either, false>;
inline constexpr auto WaitForSecondsAndWhile = CombinedWait<Clock::Scaled, Needs::Both, false>;
inline constexpr auto WaitForSecondsUnscaledOrUntil = CombinedWait<Clock::Unscaled, Needs::Either, true>;
inline constexpr auto WaitForSecondsUnscaledAndUntil = CombinedWait<Clock::Unscaled, Needs::Both, true>;
inline constexpr auto WaitForSecondsUnscaledOrWhile = CombinedWait<Clock::Unscaled, Needs::Either, false>;
inline constexpr auto WaitForSecondsUnscaledAndWhile = CombinedWait<Clock::Unscaled, Needs::Both, false>;
inline constexpr auto WaitForSecondsRealtimeOrUntil = CombinedWait<Clock::Real, Needs::Either, true>;
inline constexpr auto WaitForSecondsRealtimeAndUntil = CombinedWait<Clock::Real, Needs::Both, true>;
inline constexpr auto WaitForSecondsRealtimeOrWhile = CombinedWait<Clock::Real, Needs::Either, false>;
inline constexpr auto WaitForSecondsRealtimeAndWhile = CombinedWait<Clock::Real, Needs::Both, false>;

}  // namespace CoroutineUtil
