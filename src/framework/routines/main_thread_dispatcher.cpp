#include "framework/routines/main_thread_dispatcher.h"

#include "engine/core/runtime.h"

namespace {

struct DispatcherOfTheRun : Object {
    DispatcherOfTheRun() {
        Runtime::Current().On(Phase::Update).Add(this, [this] { dispatcher->Update(); });
    }

    std::shared_ptr<MainThreadDispatcher> dispatcher = std::make_shared<MainThreadDispatcher>();
};

}  // namespace

std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::Instance() {
    return PerRun<DispatcherOfTheRun>().dispatcher;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    const std::scoped_lock lock(_mutex);
    _executionQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    while (const std::function<void()> action = TakeNext()) action();
}

std::function<void()> MainThreadDispatcher::TakeNext() {
    const std::scoped_lock lock(_mutex);
    if (_executionQueue.empty()) return {};
    std::function<void()> action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    return action;
}
