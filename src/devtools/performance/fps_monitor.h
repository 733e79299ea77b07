#pragma once

#include <limits>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

// Measures the frame rate over one window of unpaused time.
class FpsMonitor {
public:
    struct Result {
        float duration, minFps, maxFps, avgFps;
    };

    float measurementDuration = 100;
    int targetFps = 20;

    // `onLowFpsEvent` hears once of each dip below the target.
    void StartMeasurement(Callback<Result> onComplete, Callback<float> onLowFpsEvent = {});
    void StopMeasurement();
    void Pause();
    void Resume();

private:
    struct Window {
        int totalFrameCount = 0;
        float minFps = std::numeric_limits<float>::max(), maxFps = 0;
        double totalTime = 0;
        bool isLowFpsTriggered = false;

        void Add(float frameSeconds);
    };

    Routine Measure(Callback<Result> onComplete, Callback<float> onLowFpsEvent);

    RoutineHandle _routine;
    bool _isPaused = false;
    // The length of the first frame after a pause includes the pause.
    bool _skipsFrame = false;
};
