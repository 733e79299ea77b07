/*
 * Runs a coroutine that takes the length of each frame and reports the lowest, highest and average
 * rate once the counted time reaches the set duration. Pause and Resume steer it through flags
 * that it reads after each frame.
 */
#include "devtools/performance/fps_monitor.h"

#include "app/app.h"
#include "engine/core/time.h"

void FpsMonitor::StartMeasurement(Callback<Result> onComplete, Callback<float> onLowFpsEvent) {
    App::SwapCoroutine(_routine, Measure(std::move(onComplete), std::move(onLowFpsEvent)));
}

void FpsMonitor::StopMeasurement() { App::ReleaseCoroutine(_routine); }

void FpsMonitor::Pause() { _isPaused = _skipsFrame = true; }
void FpsMonitor::Resume() { _isPaused = false; }

void FpsMonitor::Window::Add(float frameSeconds) {
    // Divides by the length, so Measure lets only positive ones through.
    minFps = std::min(minFps, 1 / frameSeconds);
    maxFps = std::max(maxFps, 1 / frameSeconds);
    totalTime += frameSeconds;
    ++totalFrameCount;
}

Routine FpsMonitor::Measure(Callback<Result> onComplete, Callback<float> onLowFpsEvent) {
    Window window;
    while (window.totalTime < measurementDuration) {
        co_await NextFrame();
        const float seconds = Time::UnscaledDelta();
        // While paused, the flag is not read and so not cleared; it still drops the first frame
        // after Resume.
        if (_isPaused || std::exchange(_skipsFrame, false) || seconds <= 0) continue;
        window.Add(seconds);
        const bool isLow = 1 / seconds < static_cast<float>(targetFps);
        // Calls only on the change to low: at a target of 20, frames of 0.04, 0.06 and 0.07
        // seconds give one call, with about 16.7.
        if (!std::exchange(window.isLowFpsTriggered, isLow) && isLow) onLowFpsEvent(1 / seconds);
    }
    onComplete({measurementDuration, window.minFps, window.maxFps,
                static_cast<float>(window.totalFrameCount / window.totalTime)});
}
