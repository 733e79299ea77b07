/*
 * Keeps the live traces in one map by name and passes calls on to the platform's performance
 * monitor. StartTrace makes the entry, the attribute and metric calls find it through Usable, and
 * StopTrace or CancelTrace removes it. An unknown name brings a warning and nothing else. If the
 * monitor throws while creating a trace, the entry holds null and later uses of it only log.
 */
#include "devtools/performance/firebase_performance.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "platform/performance_monitor.h"
#include "platform/platform.h"

namespace {

using Trace = PerformanceMonitor::Trace;

// A trace that could not be created is null, and live all the same.
struct LiveTraces : std::map<std::string, std::unique_ptr<Trace>> {};

LiveTraces& Live() { return PerRun<LiveTraces>(); }

std::unique_ptr<Trace> NewTrace(std::string_view name) {
    try {
        return Platform::Current().performance->NewTrace(name);
    } catch (const std::exception& error) {
        Log::Warning(Format("Firebase Performance Monitoring is not available: {0}", error.what()));
        return nullptr;
    }
}

void WarnOfUnknown(std::string_view name) { Log::Warning(Format("Trace '{0}' does not exist.", name)); }

// Null, after a warning, unless the name is live and usable.
Trace* Usable(std::string_view name, std::string_view failure) {
    const auto found = Live().find(std::string(name));
    if (found == Live().end()) return WarnOfUnknown(name), nullptr;
    // The name is live but its trace could not be created: the caller's text is logged and the
    // null is returned, so callers need only one check.
    if (!found->second) Log::Warning(Format("{0}. Firebase Performance Monitoring may not be initialized.", failure));
    return found->second.get();
}

}  // namespace

void FirebasePerformance::StartTrace(std::string_view traceName) {
    // A name that is already live keeps its trace, and Start is called on that one again. A null
    // entry is not retried either, until the name is stopped or cancelled.
    if (const auto [entry, isNew] = Live().try_emplace(std::string(traceName)); isNew)
        entry->second = NewTrace(traceName);
    if (Trace* trace = Usable(traceName, Format("Trace '{0}' could not be started", traceName))) trace->Start();
}

void FirebasePerformance::PutAttribute(std::string_view traceName, std::string_view key, std::string_view value) {
    const std::string failure =
        Format("Attribute could not be added to trace '{0} - {1} : {2}'", traceName, key, value);
    if (Trace* trace = Usable(traceName, failure)) trace->PutAttribute(key, value);
}

void FirebasePerformance::IncrementMetric(std::string_view traceName, std::string_view metric_name, int value) {
    const std::string failure =
        Format("Attribute could not be increced to trace '{0} - {1} : {2}'", traceName, metric_name, value);
    if (Trace* trace = Usable(traceName, failure)) trace->IncrementMetric(metric_name, value);
}

void FirebasePerformance::StopTrace(std::string_view traceName) {
    if (Trace* trace = Usable(traceName, Format("Trace '{0}' could not be stopped", traceName))) trace->Stop();
    // Erases a null entry too, so that the next start of this name tries to create the trace
    // again. For an unknown name this does nothing, as Usable has already warned.
    Live().erase(std::string(traceName));
}

void FirebasePerformance::CancelTrace(std::string_view traceName) {
    // The count of erased entries is 0 or 1, and 0 means that the name was not live.
    if (!Live().erase(std::string(traceName))) WarnOfUnknown(traceName);
}
