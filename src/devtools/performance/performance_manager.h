#pragma once

// Measures and reports the frame rate.
class PerformanceManager {
public:
    static PerformanceManager& Instance();

    void StartMeasurement();
    void Pause();
    void Resume();
    void Cleanup();
};
