#pragma once

#include <cstdint>
#include <span>

// The device's vibrator.
class Haptics {
public:
    static constexpr int PLAY_ONCE = -1;

    virtual ~Haptics() = default;

    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    // `pattern` alternates rests and pulses, in milliseconds. `amplitudes` gives each a strength up to 255, or is empty
    // for the vibrator's own. `repeat` is the index to loop from.
    virtual void Vibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat) = 0;
    virtual void Cancel() = 0;
};
