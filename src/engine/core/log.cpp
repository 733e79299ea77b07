/*
 * Sends log lines to the sinks of the current run, or straight to standard error while no run
 * exists. The other log functions here go through Log::Write, and the router drops lines below the
 * threshold before it takes its lock. Sinks then get the line in the order in which they were
 * added.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdio>
#include <set>

#include "engine/core/log_router.h"
#include "engine/core/runtime.h"

namespace {

void Print(LogLevel level, std::string_view text) {
    // Indexed by LogLevel, so the order must follow the enum.
    constexpr const char* TAGS[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%.*s\n", TAGS[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

}  // namespace

LogRouter::LogRouter(Log::Sink output) { Add(output ? std::move(output) : Print); }

void LogRouter::Add(Log::Sink sink) {
    const std::lock_guard lock(_mutex);
    _sinks.push_back(std::move(sink));
}

void LogRouter::Write(LogLevel level, std::string_view text) {
    if (level < threshold) return;
    const std::lock_guard lock(_mutex);
    // A sink may itself log or add a sink: the mutex is recursive, and a list keeps its iterators
    // valid as it grows.
    for (const Log::Sink& sink : _sinks) sink(level, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (Runtime::Exists())
        Runtime::Current().Logs().Write(level, text);
    else
        Print(level, text);
}

void Log::Exception(const std::exception& error, std::string_view context) {
    Write(LogLevel::Exception, context.empty() ? error.what() : std::string(context) + ": " + error.what());
}

void Log::SetThreshold(LogLevel level) { Runtime::Current().Logs().threshold = level; }

// Without a run nothing is filtered, just as in Write.
bool Log::IsEnabled(LogLevel level) { return !Runtime::Exists() || level >= Runtime::Current().Logs().threshold; }

void Log::AddSink(Sink sink) { Runtime::Current().Logs().Add(std::move(sink)); }

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. Null means that it failed, and the raw name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void NotBuiltYet(std::string_view operation) {
    struct Reported : std::set<std::string, std::less<>> {};
    auto& reported = PerRun<Reported>();
    if (reported.contains(operation)) return;
    reported.emplace(operation);
    Log::Warning("Not built yet: " + std::string(operation));
}
