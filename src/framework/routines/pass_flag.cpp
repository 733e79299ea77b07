#include "framework/routines/pass_flag.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

Routine PassFlag::Wait(float timeout, std::optional<std::string> log) {
    const double start = Time::RealNow();
    while (_result == EResult::None) {
        if (Time::RealNow() - start >= timeout) {
            _result = EResult::Timeout;
            break;
        }
        if (log) Log::Info(*log);
        co_await NextFrame();
    }
}
