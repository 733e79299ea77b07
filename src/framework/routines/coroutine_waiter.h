#pragma once

#include <atomic>
#include <memory>

#include "engine/scene/routine.h"

// Lets a routine wait for a completion callback. Copies share one flag, so capture the waiter by value: the callback
// may then outlive the routine.
//
//   CoroutineWaiter waiter;
//   popup->Hide({this, waiter.Signaller()});
//   co_await waiter.Wait();
class CoroutineWaiter {
public:
    void Signal() const { *_isWait = false; }
    // A callback of any signature that signals.
    auto Signaller() const {
        return [waiter = *this](auto&&...) { waiter.Signal(); };
    }

    // Each wait uses up one signal, even one that came before it.
    Routine Wait() const;
    // Also ends after this much real time.
    Routine Wait(float timeoutSec) const;

private:
    std::shared_ptr<std::atomic<bool>> _isWait = std::make_shared<std::atomic<bool>>(true);
};

// A waiter with a limit in scaled time, whose progress can be read. Reset it before each wait; it must outlive the
// wait.
class TimeoutCoroutineWaiter {
public:
    float TimeLimit;

    explicit TimeoutCoroutineWaiter(float timeLimit) : TimeLimit(timeLimit) {}

    void Reset();
    void Signal() { _isWaiting = false; }
    Routine Wait();

    bool IsWaiting() const { return _isWaiting; }
    float RemaningTime() const { return _remainingTime; }
    // True when the last wait was ended by a signal with time to spare, not by the limit.
    bool IsTimeOut() const { return _isTimeOut; }

private:
    bool _isWaiting = true;
    float _remainingTime = 0;
    bool _isTimeOut = false;
};
