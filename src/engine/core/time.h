#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

// Where all time comes from. Any thread may read it.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    // Never runs backwards; its zero means nothing.
    virtual double SteadySeconds() const = 0;
    // Since 1970-01-01 00:00 UTC.
    virtual int64_t UtcMicroseconds() const = 0;
    // Local time minus UTC at that moment.
    virtual int UtcOffsetSeconds(int64_t utcMicroseconds) const = 0;
};

class SystemClock final : public ClockSource {
public:
    double SteadySeconds() const override;
    int64_t UtcMicroseconds() const override;
    int UtcOffsetSeconds(int64_t utcMicroseconds) const override;

    // Since 1970, for any time that the system may give.
    static int64_t MicrosecondsOf(const std::timespec& time);
};

// A clock that moves only when told to, for tests and tools.
class ManualClock final : public ClockSource {
public:
    double SteadySeconds() const override { return static_cast<double>(_steadyNanoseconds) / 1e9; }
    int64_t UtcMicroseconds() const override { return _utcMicroseconds; }
    int UtcOffsetSeconds(int64_t) const override { return _utcOffsetSeconds; }

    void Advance(double seconds);
    // Moves only the date and the time of day, either way.
    void ShiftCalendar(double seconds);
    void SetUtcMicroseconds(int64_t microseconds) { _utcMicroseconds = microseconds; }
    void SetUtcOffsetSeconds(int seconds) { _utcOffsetSeconds = seconds; }

private:
    static constexpr int64_t NOON_OF_2026_03_04 = 1'772'625'600'000'000;

    std::atomic<int64_t> _steadyNanoseconds = 0;
    std::atomic<int64_t> _utcMicroseconds = NOON_OF_2026_03_04;
    std::atomic<int> _utcOffsetSeconds = 0;
};

// The clocks of the current frame, as the Runtime advances them.
struct FrameClocks {
    int64_t frame = 0;
    double start = 0, scaled = 0, unscaled = 0, fixed = 0;
    float delta = 0, unscaledDelta = 0, smoothDelta = 0, scale = 1;
};

// Times are in seconds since the run began.
namespace Time {

inline constexpr float FIXED_DELTA = 0.02f;
// A longer frame moves scaled time only this far.
inline constexpr float MAX_DELTA = 1 / 3.f;

// FIXED_DELTA during a fixed step.
float Delta();
float UnscaledDelta();
float SmoothDelta();
double Now();
double UnscaledNow();
// Also moves within a frame.
double RealNow();
int64_t FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time
