#include "framework/routines/coroutine_waiter.h"

#include <limits>

#include "engine/core/time.h"

namespace {

Routine WaitForSignal(std::shared_ptr<std::atomic<bool>> isWait, double timeoutSec) {
    const double start = Time::RealNow();
    while (isWait->exchange(true) && Time::RealNow() - start < timeoutSec) co_await NextFrame();
}

}  // namespace

Routine CoroutineWaiter::Wait() const { return Wait(std::numeric_limits<float>::infinity()); }

Routine CoroutineWaiter::Wait(float timeoutSec) const { return WaitForSignal(_isWait, timeoutSec); }

void TimeoutCoroutineWaiter::Reset() {
    _isWaiting = true;
    _remainingTime = TimeLimit;
}

Routine TimeoutCoroutineWaiter::Wait() {
    while (_isWaiting && _remainingTime > 0) {
        _remainingTime -= Time::Delta();
        co_await NextFrame();
    }
    _isTimeOut = _remainingTime > 0;
}
