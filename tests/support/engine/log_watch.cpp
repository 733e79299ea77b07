/*
 * Stores logged lines under a mutex, with errors also in a second list from which a test takes
 * those it expects, and turns what is left at the end into test failures.
 */
#include "support/engine/log_watch.h"

#include <gtest/gtest.h>

LogWatch::~LogWatch() {
    // An error in a per-frame hook comes again on every frame.
    std::map<std::string, int> counts;
    for (const std::string& error : _errors) ++counts[error];
    // The exchange zeroes a text's count where it first appears, so three equal errors give one
    // failure marked 3x.
    for (const std::string& error : _errors)
        if (const int count = std::exchange(counts[error], 0))
            ADD_FAILURE() << "Unexpected error (" << count << "x): " << error;
}

Log::Sink LogWatch::Sink() {
    return [this](LogLevel level, std::string_view text) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(text);
        if (level >= LogLevel::Error) _errors.emplace_back(text);
    };
}

int LogWatch::TakeErrors(std::string_view text) {
    const std::lock_guard lock(_mutex);
    // Every line contains the empty text, so the default argument takes all errors.
    return static_cast<int>(
        std::erase_if(_errors, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

int LogWatch::Count(std::string_view text) const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

bool LogWatch::HasErrors() const {
    const std::lock_guard lock(_mutex);
    return !_errors.empty();
}
