#include "framework/device/developer_run.h"

#include <atomic>

namespace {

// Read from the log's writers on any thread, so it is not kept in the run's slots; every launch sets it afresh.
std::atomic<bool> isOn = false;

}  // namespace

bool DeveloperRun::IsOn() { return isOn.load(std::memory_order_relaxed); }

void DeveloperRun::Set(bool on) { isOn.store(on, std::memory_order_relaxed); }
