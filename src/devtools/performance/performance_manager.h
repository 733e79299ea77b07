#pragma once

#include "devtools/performance/fps_monitor.h"

// Reports the frame rate to the makers' event log, window after window.
class PerformanceManager : public Object {
public:
    static PerformanceManager& Instance();

    void StartMeasurement();
    void Pause() { _monitor.Pause(); }
    void Resume() { _monitor.Resume(); }
    void Cleanup();

private:
    void OnMeasurementComplete(FpsMonitor::Result result);

    FpsMonitor _monitor;
    int _sendCounter = 1;
};
