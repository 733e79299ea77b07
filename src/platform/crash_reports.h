#pragma once

#include <string_view>

// Where errors are kept for whoever looks into a crash. Safe on any thread. It is fed from the log, so an
// implementation never logs.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    // A line of context for later reports.
    virtual void Log(std::string_view line) = 0;
    // A failure that the game survived.
    virtual void RecordException(std::string_view message) = 0;
};
