/*
 * Builds the prefix and the tags of trace lines and decides which are written. A tagged step goes
 * from Tagged through Log to Write, so it meets two type checks on the way.
 */
#include "framework/log/log_class_printer.h"

#include "engine/core/format.h"

// Accepts a colour with or without its hash sign: "00ff55" and "#00ff55" are both kept as
// "#00ff55".
LogClassPrinter::LogClassPrinter(std::string className, std::string_view colorHex)
    : _className(std::move(className)), _colorHex((colorHex.starts_with('#') ? "" : "#") + std::string(colorHex)) {}

std::string LogClassPrinter::GetPrefix(std::string_view funcName) const {
    std::string prefix;
    // The dot goes in front of each part but the first, so a part switched off leaves no stray
    // dot: without the class name, "Varnholt.Load".
    const auto append = [&](std::string_view part) { prefix.append(prefix.empty() ? "" : ".").append(part); };
    if (enableVarnholtSign) append(VarnholtSign);
    if (enableClassName) append(_className);
    if (enableFuncName) append(funcName);
    return prefix;
}

FuncLogPrinter LogClassPrinter::GetFuncPrinter(std::string_view funcName) const { return {*this, funcName}; }

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const {
    Write(ELogType::Log, LogLevel::Info, funcName, log);
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const {
    Write(ELogType::Warning, LogLevel::Warning, funcName, log);
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const {
    Write(ELogType::Error, LogLevel::Error, funcName, log);
}

void LogClassPrinter::Write(unsigned type, LogLevel level, std::string_view funcName, std::string_view log) const {
    // The switches and the level are checked before formatting, so a suppressed line never builds
    // its prefix.
    if (enable && (enableLogTypes & type) && ::Log::IsEnabled(level))
        ::Log::Write(level, Format("[{0}] {1}", GetPrefix(funcName), log));
}

void FuncLogPrinter::Call(std::string_view called, std::string_view log) const {
    Tagged(ELogType::Log, Format("CALL | {0}", called), log);
}

void FuncLogPrinter::Callback(std::string_view called, std::string_view log) const {
    Tagged(ELogType::Log, Format("CALLBACK | {0}", called), log);
}

void FuncLogPrinter::Tagged(unsigned type, std::string_view tag, std::string_view log) const {
    // This tests the tag's own bit, and Write then tests the Log bit. BEGIN needs both 8 and 1 in
    // enableLogTypes, so 8 alone writes nothing.
    if (_parent->enableLogTypes & type) Log(log.empty() ? std::string(tag) : Format("{0} | {1}", tag, log));
}
