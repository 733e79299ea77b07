#pragma once

#include "app/performance/device_tier_detector.h"
#include "engine/scene/component.h"

// Picks the frame rate for the screen and the device. With the remote switch on, it also lowers the quality level
// while the game runs slowly, raises it again when it runs smoothly, and remembers where that ended.
class AutoFrameRate : public Component {
public:
    static constexpr int BASE_FRAME_RATE = 60;

    // Detected on first use.
    static ::DeviceTier DeviceTier();
    static int CurrentTargetFrameRate();
    static int CalcTargetFrameRate(double refreshRate);
    static bool IsAdaptiveQualityEnabled();

    void Awake() override;
    void Start() override;

private:
    // The frames of the second that is being measured.
    struct Window {
        float elapsedTime = 0;
        int frames = 0;
        int slowFrames = 0;
    };

    Routine FrameUpdate();
    Routine DetectRefreshRate();
    Routine WarmUp();
    // Whether the screen reported a new rate, which was then applied.
    bool FollowRefreshRate();
    void ApplyRefreshRate(int refreshRate);
    std::string StateKey() const;

    bool CanMeasure() const;
    void ClearSamples();
    void MeasureFrame();
    void JudgeSecond(float avgFrameRate, float slowFrameRatio);
    void StepQuality(int step);

    int _activeRefreshRate = 0;
    bool _hasDetectedRefreshRate = false;
    Window _window;
    int _lowFpsSampleCount = 0;
    int _highFpsSampleCount = 0;
    double _settleUntilTime = 0;
    double _nextDowngradeTime = 0;
    double _nextUpgradeTime = 0;
};
