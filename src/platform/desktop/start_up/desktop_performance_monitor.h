#pragma once

#include "platform/desktop/journal.h"
#include "platform/performance_monitor.h"

// Notes each finished trace in the data folder.
class DesktopPerformanceMonitor : public PerformanceMonitor {
public:
    std::unique_ptr<Trace> NewTrace(std::string_view name) override;

private:
    std::shared_ptr<Journal> _journal = std::make_shared<Journal>("performance_traces.jsonl");
};
