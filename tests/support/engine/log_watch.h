#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Collects what a test logs, and fails the test for every error that it did not take.
class LogWatch {
public:
    ~LogWatch();

    Log::Sink Sink();
    // Takes the errors logged so far that contain the text, and gives their number.
    int TakeErrors(std::string_view text = {});
    // How many lines of any level have contained the text.
    int Count(std::string_view text) const;
    bool HasErrors() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines, _errors;
};
