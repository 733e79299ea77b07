// Routines: coroutines that a component runs across frames.
//
// A routine takes its parameters by value (text as std::string), and a capturing lambda is never itself a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

struct RoutineRun;

// A routine that has not started. Hand it to Component::StartRoutine, or await it to run it inline.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;

        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const noexcept { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;

    Frame _frame;
};

// What a routine is waiting for. Every wait lasts at least until the next frame, fixed step or end of frame.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, FixedUpdate, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*isOver)(const Wait&) = nullptr;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() { return {}; }
inline Wait WaitForSeconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitForSecondsRealtime(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait WaitForFixedUpdate() { return {Wait::Kind::FixedUpdate}; }
inline Wait WaitForEndOfFrame() { return {Wait::Kind::EndOfFrame}; }

template <class Predicate, bool GOAL>
struct [[nodiscard]] ConditionWait : Wait {
    explicit ConditionWait(Predicate condition) : Wait{Kind::Condition, 0, &IsOver}, predicate(std::move(condition)) {}

    static bool IsOver(const Wait& wait) {
        return static_cast<bool>(static_cast<const ConditionWait&>(wait).predicate()) == GOAL;
    }

    mutable Predicate predicate;
};

template <class Predicate>
ConditionWait<Predicate, true> WaitUntil(Predicate predicate) {
    return ConditionWait<Predicate, true>(std::move(predicate));
}

template <class Predicate>
ConditionWait<Predicate, false> WaitWhile(Predicate predicate) {
    return ConditionWait<Predicate, false>(std::move(predicate));
}

// A started routine. Await it to wait until it has ended or been stopped.
class RoutineHandle {
public:
    struct HasEnded {
        Lifeline life;
        bool operator()() const { return !life.IsAlive(); }
    };

    bool IsRunning() const { return _life.IsAlive(); }
    explicit operator bool() const { return IsRunning(); }
    // Does nothing when it has already ended.
    void Stop() const;

    ConditionWait<HasEnded, true> operator co_await() const { return WaitUntil(HasEnded{_life}); }

private:
    friend class RoutineScheduler;

    RoutineRun* _run = nullptr;
    Lifeline _life;
};
