#pragma once

#include "platform/crash_reports.h"
#include "platform/desktop/journal.h"

// Keeps reports in the data folder; nothing is sent.
class DesktopCrashReports : public CrashReports {
public:
    void Log(std::string_view line) override { Append("log", line); }
    void RecordException(std::string_view message) override { Append("exception", message); }

private:
    void Append(std::string_view kind, std::string_view text);

    Journal _journal{"crash_reports.jsonl"};
};
