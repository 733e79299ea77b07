/*
 * Drives a component's life cycle and keeps its delayed calls. Changes of activity, enabling and
 * retirement all go through Sync, which compares the flags with what has already run and calls
 * only the hooks that are missing. Routines sit in a linked list headed by _routines and are
 * started and stopped by the RoutineScheduler. Delayed calls live in one shared list, which is
 * stepped in the Routines phase.
 */
#include "engine/scene/component.h"

#include <list>

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_graph.h"

namespace {

class DelayedCalls : public Object {
public:
    struct Call {
        Callback<> callback;
        std::string name;
        double time;
        // 0 for a single call.
        float interval;
        // The frame of creation. Step passes over a call made in the current frame, so even a
        // delay of 0 waits for a later one.
        int64_t frame = Time::FrameCount();
        bool over = false;

        bool Is(const Component& owner, std::string_view wanted) const {
            return !over && callback.GetOwner() == Owner(owner) && (wanted.empty() || name == wanted);
        }
    };

    DelayedCalls() { Runtime::Current().On(Phase::Routines).Add(this, &DelayedCalls::Step); }

    // A list, because a callback may add calls while Step is walking it, and references to the
    // entries must stay valid.
    std::list<Call> calls;

private:
    void Step() {
        for (Call& call : calls) {
            if (call.over || call.time > Time::Now() || call.frame == Time::FrameCount()) continue;
            // Settled before the callback runs, so that a CancelInvoke from inside it is not
            // overwritten. The time moves by one interval per pass: due at 1.0 with interval 0.1,
            // a call reached at 1.5 runs once, is next due at 1.1 and catches up one run per
            // frame.
            call.over = call.interval <= 0;
            call.time += call.interval;
            call.callback();
        }
        // Entries are erased only here, after the walk; until then a cancelled call is merely
        // marked.
        calls.remove_if([](const Call& call) { return call.over || !call.callback; });
    }
};

}  // namespace

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before Awake the flag is only stored; the Sync of the first activation reads it.
    if (_awake) Sync();
}

void Component::Sync() {
    const GameObject& object = *gameObject;
    if (!object.ActiveInHierarchy())
        StopAllRoutines();
    else if (!_retired && !std::exchange(_awake, true))
        Call(&Component::Awake);

    // Worked out after Awake, which may itself change the flags. If Awake calls SetEnabled, the
    // nested Sync may already have run OnEnable, and the exchange below then finds nothing left to
    // do.
    const bool shouldRun = _awake && _enabled && !_retired && object.ActiveInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) PerRun<SceneGraph>().Enlist(*this);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
    // Set before Sync, which then runs OnDisable if needed and can no longer awaken the component.
    if (std::exchange(_retired, true)) return;
    Sync();
    if (_awake) Call(&Component::OnDestroy);
    // Catches routines that OnDisable or OnDestroy started.
    StopAllRoutines();
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        // The error ends here, so one failing hook does not keep the others from running.
        Log::Exception(error, TypeName(typeid(*this)) + " on " + gameObject->Path());
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!routine) return {};
    if (gameObject->ActiveInHierarchy()) return PerRun<RoutineScheduler>().Start(*this, name, std::move(routine));
    Log::Error(TypeName(typeid(*this)) + " cannot start routine \"" + std::string(name) + "\": " + gameObject->Path() +
               " is inactive");
    return {};
}

void Component::StopRoutine(std::string_view name) {
    // Ending a routine runs destructors, which may change the list; so each search begins anew.
    for (RoutineRun* run = _routines; run;) {
        // Compared before the stop, after which the run must not be touched.
        const bool matches = run->name == name;
        if (matches) PerRun<RoutineScheduler>().Stop(*run);
        run = matches ? _routines : run->nextOfOwner;
    }
}

void Component::StopAllRoutines() {
    while (_routines) PerRun<RoutineScheduler>().Stop(*_routines);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    for (const RoutineRun* run = _routines; run; run = run->nextOfOwner)
        if (run->name == name) return true;
    return false;
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    InvokeRepeating(name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
    PerRun<DelayedCalls>().calls.push_back({{this, std::move(call)}, std::string(name), Time::Now() + delay, interval});
}

void Component::CancelInvoke(std::string_view name) {
    // Marks without erasing, since the caller may be a callback inside Step's walk.
    for (DelayedCalls::Call& call : PerRun<DelayedCalls>().calls)
        if (call.Is(*this, name)) call.over = true;
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(PerRun<DelayedCalls>().calls, [&](const auto& call) { return call.Is(*this, name); });
}

void Destroy(const Ref<GameObject>& object, float delay) {
    if (object) PerRun<SceneGraph>().DestroyLater(object, delay);
}

void Destroy(const Ref<Component>& component) {
    if (!component) return;
    if (component == component->transform) throw std::logic_error("a transform goes only with its object");
    PerRun<SceneGraph>().DestroyLater(component);
}
