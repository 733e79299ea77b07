#pragma once

#include <filesystem>
#include <mutex>

#include "platform/crash_reports.h"

// Appends reports to a file as JSON lines. A full file becomes the ".old" file, so the two stay small.
class DesktopCrashReports : public CrashReports {
public:
    explicit DesktopCrashReports(std::filesystem::path file) : _file(std::move(file)) {}

    void Log(std::string_view line) override { Append("log", line); }
    void RecordException(std::string_view message) override { Append("exception", message); }

private:
    void Append(std::string_view kind, std::string_view text);

    std::filesystem::path _file;
    std::mutex _mutex;
};
