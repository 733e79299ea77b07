/*
 * Logs each finished frame-rate window and starts the next from the completion callback, so one
 * StartMeasurement keeps the reports coming until Cleanup.
 */
#include "devtools/performance/performance_manager.h"

#include "engine/core/runtime.h"
#include "services/analytics/records/vrn_analytic_helper.h"

PerformanceManager& PerformanceManager::Instance() { return PerRun<PerformanceManager>(); }

void PerformanceManager::StartMeasurement() {
    _monitor.StartMeasurement({this, &PerformanceManager::OnMeasurementComplete});
}

void PerformanceManager::Cleanup() {
    _monitor.StopMeasurement();
    _sendCounter = 1;
}

void PerformanceManager::OnMeasurementComplete(FpsMonitor::Result result) {
    // The counter is raised after its use, so windows of 100 seconds are logged as 100, 200, 300.
    const int playtime = _sendCounter++ * static_cast<int>(result.duration);
    VrnAnalyticHelper::Log(playtime, result.minFps, result.maxFps, result.avgFps);
    StartMeasurement();
}
