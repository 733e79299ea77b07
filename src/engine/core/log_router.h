#pragma once

#include <atomic>
#include <list>
#include <mutex>

#include "engine/core/log.h"

// Hands the log lines of one run to its sinks, one line at a time.
class LogRouter {
public:
    // Without an output, lines go to the standard error stream.
    explicit LogRouter(Log::Sink output);

    void Add(Log::Sink sink);
    void Write(LogLevel level, std::string_view text);

    std::atomic<LogLevel> threshold = LogLevel::Info;

private:
    std::recursive_mutex _mutex;
    std::list<Log::Sink> _sinks;
};
