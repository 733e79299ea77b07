/*
 * Declares a pair of trace printers: one holds a class's name and switches, the other binds it to
 * a function name. The second keeps no switches of its own and sends its lines through the first,
 * so changing a switch there also affects function printers already handed out.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

// Declared early because GetFuncPrinter names it as a return type before its definition.
class FuncLogPrinter;

// Traces the work of one class of the framework's services as "[Varnholt.Class.Function] text". It holds no more than
// its names and switches, so a class can keep one as a constant.
class LogClassPrinter {
public:
    // Each type is one bit, so they combine in enableLogTypes: Warning | Error is 6, and All is
    // the sum of the nine bits.
    struct ELogType {
        enum : unsigned {
            None = 0,
            Log = 1,
            Warning = 2,
            Error = 4,
            Begin = 8,
            End = 16,
            Stop = 32,
            Proc = 64,
            Call = 128,
            Callback = 256,
            All = 511
        };
    };

    static constexpr std::string_view VarnholtSign = "Varnholt";

    // The first switch silences the printer altogether; the other three just shape the prefix.
    bool enable = true, enableVarnholtSign = true, enableClassName = true, enableFuncName = true;
    unsigned enableLogTypes = ELogType::All;

    LogClassPrinter(std::string className, std::string_view colorHex);

    // The reference is valid as long as the printer lives.
    const std::string& ClassName() const { return _className; }
    const std::string& ColorHex() const { return _colorHex; }
    std::string GetPrefix(std::string_view funcName) const;
    // The name is a literal, and this printer outlives the result.
    FuncLogPrinter GetFuncPrinter(std::string_view funcName) const;

    void Log(std::string_view funcName, std::string_view log) const;
    void Warning(std::string_view funcName, std::string_view log) const;
    void Error(std::string_view funcName, std::string_view log) const;

private:
    // Lines from both classes end up here, which makes it the one place to change their format.
    void Write(unsigned type, LogLevel level, std::string_view funcName, std::string_view log) const;

    std::string _className, _colorHex;
};

// Writes the tagged steps of one function.
class FuncLogPrinter {
public:
    FuncLogPrinter(const LogClassPrinter& parent, std::string_view funcName) : _parent(&parent), _funcName(funcName) {}

    std::string_view FuncName() const { return _funcName; }

    // Without text the line ends at the tag, "[Varnholt.Shop.Load] BEGIN"; with text it goes on as
    // "BEGIN | 3 items".
    void Begin(std::string_view log = {}) const { Tagged(ELogType::Begin, "BEGIN", log); }
    void End(std::string_view log = {}) const { Tagged(ELogType::End, "END", log); }
    void Stop(std::string_view log = {}) const { Tagged(ELogType::Stop, "STOP", log); }
    void Proc(std::string_view log = {}) const { Tagged(ELogType::Proc, "PROC", log); }
    void Call(std::string_view called, std::string_view log = {}) const;
    void Callback(std::string_view called, std::string_view log = {}) const;

    // These three add no tag, so just the parent's own checks apply.
    void Log(std::string_view log) const { _parent->Log(_funcName, log); }
    void Warning(std::string_view log) const { _parent->Warning(_funcName, log); }
    void Error(std::string_view log) const { _parent->Error(_funcName, log); }

private:
    using ELogType = LogClassPrinter::ELogType;

    void Tagged(unsigned type, std::string_view tag, std::string_view log) const;

    // A pointer keeps this class assignable, which a reference member would not.
    const LogClassPrinter* _parent;
    std::string_view _funcName;
};
