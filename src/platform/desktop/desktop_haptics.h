#pragma once

#include "platform/haptics.h"

// A desktop has nothing that vibrates.
class DesktopHaptics : public Haptics {
public:
    bool HasVibrator() const override { return false; }
    bool HasAmplitudeControl() const override { return false; }
    void Vibrate(std::span<const int64_t>, std::span<const int>, int) override {}
    void Cancel() override {}
};
