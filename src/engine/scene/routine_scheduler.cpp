/*
 * Runs started routines in slots that are reused, and resumes each when its wait is over. Start
 * runs a routine up to its first wait, where Suspend records what it waits for; the phase
 * callbacks then walk the started list and resume those that are due. Stopping only marks the slot
 * as ownerless, and Recycle frees it once a frame after the walk, so indexes stay valid during a
 * pass.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"

namespace {

bool IsPassWait(Wait::Kind kind) { return kind == Wait::Kind::FixedUpdate || kind == Wait::Kind::EndOfFrame; }

}  // namespace

RoutineScheduler::RoutineScheduler() {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::AfterFixedUpdate).Add(this, [this] { ResumeWaitsOf(Wait::Kind::FixedUpdate); });
    runtime.On(Phase::Routines).Add(this, &RoutineScheduler::ResumeFrameWaits);
    runtime.On(Phase::EndOfFrame).Add(this, [this] { ResumeWaitsOf(Wait::Kind::EndOfFrame); });
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::string_view name, Routine routine) {
    // A deque never moves its elements when it grows at the end, so pointers to slots in handles,
    // promises and lists stay valid.
    if (_free.empty()) _free.push_back(&_storage.emplace_back());
    RoutineRun& run = *_free.back();
    _free.pop_back();
    _started.push_back(&run);

    run.serial = ++_lastSerial;
    run.owner = &owner;
    run.nextOfOwner = std::exchange(owner._routines, &run);
    run.name = name;
    run.root = std::move(routine);
    run.innermost = run.root._frame;
    // Needs a routine that has a frame. Routines awaited later copy this pointer from their
    // caller.
    run.innermost.promise().run = &run;

    RoutineHandle handle;
    handle._run = &run;
    // Taken before Resume, which sets the serial to 0 if the routine ends without waiting.
    handle._life = {&run.serial, run.serial};
    Resume(run);
    return handle;
}

void RoutineScheduler::Stop(RoutineRun& run) {
    if (run.owner) {
        RoutineRun** link = &run.owner->_routines;
        while (*link != &run) link = &(*link)->nextOfOwner;
        *link = run.nextOfOwner;
    }
    run.owner = nullptr;
    run.serial = 0;
    // A frame cannot be destroyed while it executes; Resume or IsConditionMet calls Stop again
    // once control is back.
    if (!run.executing) run.root = {};
}

void RoutineScheduler::Suspend(RoutineRun& run, const Wait& wait) {
    run.wait = &wait;
    run.kind = wait.kind;
    run.deadline = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now());
    // A fixed-step or end-of-frame wait begun during pass 7 records 7 and is due in pass 8; the
    // others record the frame.
    run.waitingSince = IsPassWait(wait.kind) ? _pass : Time::FrameCount();
    if (IsPassWait(wait.kind)) ++_passWaits[wait.kind == Wait::Kind::EndOfFrame];
}

size_t RoutineScheduler::RunningCount() const {
    return std::ranges::count_if(_started, [](const RoutineRun* run) { return run->owner != nullptr; });
}

template <class IsDue>
void RoutineScheduler::ResumeAll(IsDue isDue) {
    // The count is read once, so routines started during the walk are left out of it.
    for (size_t i = 0, count = _started.size(); i < count; ++i) {
        RoutineRun& run = *_started[i];
        if (run.owner && isDue(run)) Resume(run);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const FrameClocks& clocks = Runtime::Current().Clocks();
    ResumeAll([&](RoutineRun& run) {
        // Makes even a wait of zero seconds last until the next frame.
        if (run.waitingSince == clocks.frame) return false;
        switch (run.kind) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::Seconds: return clocks.scaled >= run.deadline;
            case Wait::Kind::RealSeconds: return clocks.unscaled >= run.deadline;
            case Wait::Kind::Condition: return IsConditionMet(run);
            default: return false;
        }
    });
    Recycle();
}

void RoutineScheduler::ResumeWaitsOf(Wait::Kind kind) {
    // Zeroed before resuming, so waits begun during this pass count towards the next.
    if (std::exchange(_passWaits[kind == Wait::Kind::EndOfFrame], 0) == 0) return;
    ++_pass;
    ResumeAll([&](const RoutineRun& run) { return run.kind == kind && run.waitingSince < _pass; });
}

bool RoutineScheduler::IsConditionMet(RoutineRun& run) {
    bool met = false;
    // Keeps the frame, which holds the predicate, alive if the predicate stops its own routine.
    run.executing = true;
    const bool survived = Guarded(typeid(*run.owner), [&] { met = run.wait->isOver(*run.wait); });
    run.executing = false;
    if (!survived || !run.owner) Stop(run);
    return met && run.owner;
}

void RoutineScheduler::Resume(RoutineRun& run) {
    // Read now, as the routine may stop itself and lose its owner before the error is logged.
    const std::type_info& ownerType = typeid(*run.owner);
    run.executing = true;
    run.innermost.resume();
    run.executing = false;

    const bool ended = run.root._frame.done();
    if (ended) {
        try {
            run.root.await_resume();
        } catch (const std::exception& error) {
            Log::Exception(error, TypeName(ownerType) + " routine " + run.name);
        }
    }
    if (ended || !run.owner) Stop(run);
}

void RoutineScheduler::Recycle() {
    std::erase_if(_started, [this](RoutineRun* run) {
        if (!run->owner) _free.push_back(run);
        return !run->owner;
    });
}
