#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// Runs on the main thread, in the next update, what other threads hand it.
class MainThreadDispatcher {
public:
    // Main thread only: take it before handing work to another thread, which may then keep it even past the run's end.
    static std::shared_ptr<MainThreadDispatcher> Instance();

    // From any thread.
    void Enqueue(std::function<void()> action);
    // An action that throws leaves those behind it for the next update.
    void Update();

private:
    std::function<void()> TakeNext();

    std::mutex _mutex;
    std::deque<std::function<void()>> _executionQueue;
};
