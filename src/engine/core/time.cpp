#include "engine/core/time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/runtime.h"

namespace {

FrameClocks& Clocks() { return Runtime::Current().Clocks(); }

}  // namespace

double SystemClock::SteadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(int64_t utcMicroseconds) const {
    const std::time_t seconds = utcMicroseconds / 1'000'000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void ManualClock::Advance(double seconds) {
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
void Time::SetScale(float scale) { Clocks().scale = scale > 0 ? scale : 0; }
