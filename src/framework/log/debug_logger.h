#pragma once

#include <string_view>

#include "engine/core/log.h"

// Wraps a development-only call whose arguments cost something to build; other builds then skip them too.
#define DEV_ONLY(...)                               \
    do {                                            \
        if constexpr (PATCHORA_IS_DEV) __VA_ARGS__; \
    } while (false)

// How game code writes to the log and to crash reporting. It adds no prefix.
namespace DebugLogger {

// These do nothing outside developer builds.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogTest(std::string_view owner, std::string_view method, std::string_view message);
void DevLogError(std::string_view message);
void ClearDeveloperConsole();
inline void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}
inline void LogAssertion(std::string_view /*message*/) {}

void LogError(std::string_view message);
void LogException(const std::exception& exception);
// One crash report and one error line.
void FirebaseCrashlyticsLogException(std::string_view message);

}  // namespace DebugLogger
