#include "devtools/performance/performance_manager.h"

#include "engine/core/runtime.h"

PerformanceManager& PerformanceManager::Instance() { return PerRun<PerformanceManager>(); }

void PerformanceManager::StartMeasurement() { NotBuiltYet("PerformanceManager::StartMeasurement"); }

void PerformanceManager::Pause() { NotBuiltYet("PerformanceManager::Pause"); }

void PerformanceManager::Resume() { NotBuiltYet("PerformanceManager::Resume"); }

void PerformanceManager::Cleanup() { NotBuiltYet("PerformanceManager::Cleanup"); }
