// The engine's log, and the guard that turns a throw into a log line. Any thread may write.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }
void Exception(const std::exception& error, std::string_view context = {});

// Lines below this level are dropped for the rest of the run.
void SetThreshold(LogLevel level);
bool IsEnabled(LogLevel level);
// Adds a reader for the rest of the run. It is called on the writer's thread.
void AddSink(Sink sink);

}  // namespace Log

// The type's name as it is written in the source.
std::string TypeName(const std::type_info& type);

// Runs the action; a throw is logged under the context and gives false.
template <class Action>
bool Guarded(std::string_view context, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, context);
        return false;
    }
}

template <class Action>
bool Guarded(const std::type_info& context, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, TypeName(context));
        return false;
    }
}

// The body of an operation whose feature does not exist yet. Warns once a run.
void NotBuiltYet(std::string_view operation);
