/*
 * Passes messages to the engine's log, with a developer-run check in front of the chatty ones.
 * Errors and exceptions skip that check and are logged in every run, and one call also records a
 * crash report.
 */
#include "framework/log/debug_logger.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/format.h"
#include "framework/device/developer_run.h"
#include "platform/crash_reports.h"
#include "platform/platform.h"

void DebugLogger::Log(std::string_view message) {
    if (DeveloperRun::IsOn()) ::Log::Info(message);
}

void DebugLogger::LogWarning(std::string_view message) {
    if (DeveloperRun::IsOn()) ::Log::Warning(message);
}

// Goes out as a warning, for example "[TEST][Shop:Open] text".
void DebugLogger::LogTest(std::string_view owner, std::string_view method, std::string_view message) {
    if (DeveloperRun::IsOn()) ::Log::Warning(Format("[TEST][{0}:{1}] {2}", owner, method, message));
}

void DebugLogger::DevLogError(std::string_view message) {
    if (DeveloperRun::IsOn()) ::Log::Error(message);
}

void DebugLogger::ClearDeveloperConsole() {
    constexpr char CLEAR_TERMINAL[] = "\x1b[2J\x1b[H";
    // The escape codes are written just to a terminal, so they don't end up in a redirected file.
    if (DeveloperRun::IsOn() && isatty(STDERR_FILENO)) std::fputs(CLEAR_TERMINAL, stderr);
}

void DebugLogger::LogError(std::string_view message) { ::Log::Error(message); }

void DebugLogger::LogException(const std::exception& exception) { ::Log::Exception(exception); }

void DebugLogger::FirebaseCrashlyticsLogException(std::string_view message) {
    // A platform may have no crash reporter; the error line is then the sole record.
    if (CrashReports* reports = Platform::Current().crashReports.get())
        Guarded("", [&] { reports->RecordException(message); });
    LogError(message);
}
