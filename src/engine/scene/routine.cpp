/*
 * Links coroutine frames into a chain that the scheduler can resume as one routine. Awaiting a
 * Routine makes it the innermost frame of its caller's run, and its end hands control back to that
 * caller. A Wait suspends the whole run through RoutineScheduler.
 */
#include "engine/scene/routine.h"

#include <memory_resource>

#include "engine/scene/routine_scheduler.h"

namespace {

// Under AddressSanitizer frames are not pooled, so that a use of a freed one is caught.
std::pmr::memory_resource& FramePool() {
#if __has_feature(address_sanitizer)
    return *std::pmr::new_delete_resource();
#else
    // Never destroyed, so frames freed during static destruction still have their pool. It is
    // unsynchronized, so all frames must be made and freed on one thread.
    static auto& pool = *new std::pmr::unsynchronized_pool_resource({.largest_required_pool_block = 16384});
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return FramePool().allocate(size); }

void Routine::promise_type::operator delete(void* frame, size_t size) { FramePool().deallocate(frame, size); }

Routine Routine::promise_type::get_return_object() noexcept {
    Routine routine;
    routine._frame = Frame::from_promise(*this);
    return routine;
}

void Routine::promise_type::unhandled_exception() noexcept { error = std::current_exception(); }

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame ended) const noexcept {
    const promise_type& promise = ended.promise();
    // The root has no caller; the no-op handle returns control to RoutineScheduler::Resume.
    if (!promise.caller) return std::noop_coroutine();
    return promise.run->innermost = promise.caller;
}

Routine::Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed last, when both routines already hold their new values; moving
    // onto itself keeps the frame.
    if (const Frame old = std::exchange(_frame, std::exchange(other._frame, {}))) old.destroy();
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    return promise.run->innermost = _frame;
}

void Routine::await_resume() const {
    // Rethrows in the awaiting routine, or in the scheduler for a root.
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame waiter) const {
    PerRun<RoutineScheduler>().Suspend(*waiter.promise().run, *this);
}

void RoutineHandle::Stop() const {
    // The check comes first because a later routine may have reused the slot.
    if (IsRunning()) PerRun<RoutineScheduler>().Stop(*_run);
}
