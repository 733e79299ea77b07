#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/scene/routine.h"

// The result of one attempt, which a routine can wait for. It must outlive its waits.
class PassFlag {
public:
    enum class EResult { None, Timeout, Succeed, Failed };

    EResult Result() const { return _result; }
    bool IsPassed() const { return _result == EResult::Succeed; }
    void Reset() { _result = EResult::None; }
    void SetPassed(bool succeeded) { _result = succeeded ? EResult::Succeed : EResult::Failed; }

    // The text is logged on every frame of the wait. The time-out is in real seconds.
    Routine Wait(float timeout = std::numeric_limits<float>::infinity(), std::optional<std::string> log = {});

private:
    EResult _result = EResult::None;
};
