/*
 * Reads the system's steady and calendar clocks, steps a clock that is moved by hand, and answers
 * the engine's time queries from the current Runtime. Those queries return the values stored in
 * its FrameClocks, except RealNow, which asks the clock source on each call. All of them need a
 * Runtime to exist.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/runtime.h"

namespace {

FrameClocks& Clocks() { return Runtime::Current().Clocks(); }

}  // namespace

double SystemClock::SteadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcMicroseconds() const {
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return MicrosecondsOf(now);
}

int64_t SystemClock::MicrosecondsOf(const std::timespec& time) {
    // The standard clock counts nanoseconds in 64 bits, which run out in the years 1677 and 2262.
    constexpr int64_t MOST_SECONDS = std::numeric_limits<int64_t>::max() / 1'000'000 - 1;
    // The clamp keeps the multiplication inside 64 bits, and the second held back in MOST_SECONDS
    // leaves room for the nanoseconds' part.
    const int64_t seconds = std::clamp<int64_t>(time.tv_sec, -MOST_SECONDS, MOST_SECONDS);
    return seconds * 1'000'000 + time.tv_nsec / 1'000;
}

int SystemClock::UtcOffsetSeconds(int64_t utcMicroseconds) const {
    const std::time_t seconds = utcMicroseconds / 1'000'000;
    std::tm local{};
    // A time that the system cannot convert counts as UTC.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void ManualClock::Advance(double seconds) {
    // Whole nanoseconds keep small steps from piling up rounding errors: 0.02 s adds exactly
    // 20,000,000.
    _steadyNanoseconds += std::llround(seconds * 1e9);
    ShiftCalendar(seconds);
}

void ManualClock::ShiftCalendar(double seconds) { _utcMicroseconds += std::llround(seconds * 1e6); }

float Time::Delta() { return Clocks().delta; }
float Time::UnscaledDelta() { return Clocks().unscaledDelta; }
float Time::SmoothDelta() { return Clocks().smoothDelta; }
double Time::Now() { return Clocks().scaled; }
double Time::UnscaledNow() { return Clocks().unscaled; }
double Time::RealNow() { return Runtime::Current().Clock().SteadySeconds() - Clocks().start; }
int64_t Time::FrameCount() { return Clocks().frame; }
float Time::Scale() { return Clocks().scale; }
// Negative scales and NaN both fail the comparison and become 0.
void Time::SetScale(float scale) { Clocks().scale = scale > 0 ? scale : 0; }
