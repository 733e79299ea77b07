#pragma once

#include <string>

#include "engine/core/enum.h"

struct DeviceFacts;

NAMED_ENUM(DeviceTier, Low, Mid, OldHigh, NewHigh, Unknown);

// Rates the device by its GPU, memory and processor, and knows which frame rates suit a screen.
class DeviceTierDetector {
public:
    static constexpr char REMOTE_GPU_TIER_KEY[] = "GPU_TIER_A";
    static constexpr double REFRESH_DIVISOR_TOLERANCE_FPS = 0.5;
    static constexpr int FALLBACK_MAX_FRAME_RATE = 60;

    DeviceTier Tier() const { return _tier; }
    // Settles the tier, once, and applies its quality level.
    void TierDetect();

    // `remoteGpuTable` is "name:score;name:score" and goes before the built-in lists.
    static DeviceTier EstimateDeviceTier(const DeviceFacts& device, std::string_view remoteGpuTable);
    static std::string NormalizeGpuName(std::string_view name);
    static int GetRecommendedQualityLevel(DeviceTier tier);

    // Refresh rates are in hertz, and 0 when unknown.
    static bool IsPlausibleRefreshRate(double refreshRate);
    static double GetScreenRefreshRate();
    // Whether each frame would stay on the screen for the same whole number of refreshes.
    static bool IsRefreshRateDivisor(int frameRate, double refreshRate = GetScreenRefreshRate());
    static int GetHighestRefreshRateDivisor(int maximumFrameRate, double refreshRate);
    static int GetRecommendedFrameRate(DeviceTier tier, int lowFrameRate, int midFrameRate, int highFrameRate,
                                       double refreshRate = GetScreenRefreshRate());

private:
    DeviceTier _tier = DeviceTier::Unknown;
};
