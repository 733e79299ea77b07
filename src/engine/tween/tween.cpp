/*
 * Forwards the operations of a handle to the state it stands for in the pool. Each operation looks
 * the state up anew, so an ended tween turns it into a no-op. Plain settings are only stored for
 * the pool's later steps, while From, Restart and Complete can change the target at once. The
 * sequence methods work out a start time and leave the placing to the pool.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/tween/tween_pool.h"

namespace {

// IsAlive has to be asked first: once the tween has ended, the state may already serve another
// one.
Routine WaitForEnd(Tween tween, const TweenState* state) {
    while (tween.IsAlive() && !state->complete) co_await NextFrame();
}

}  // namespace

// Generation 0 marks an empty handle. The pool raises the generation before it hands a state out,
// so no started tween has it.
TweenState* Tween::State() const { return _generation == 0 ? nullptr : PerRun<TweenPool>().Resolve(*this); }

Tween Tween::Eased(Easing easing) const {
    if (TweenState* state = State()) {
        state->easing = easing;
        // MoveTo prefers a curve to an easing, so one set earlier has to go.
        state->curve.reset();
    }
    return *this;
}

Tween Tween::Eased(const Curve& curve) const {
    if (TweenState* state = State()) state->curve = curve;
    return *this;
}

Tween Tween::From(AnimValue start) const {
    if (TweenState* state = State()) {
        state->start = start.lanes;
        // Keeps Begin from replacing this start with the value it would read after the delay.
        state->hasStart = true;
        state->Write(start.lanes);
    }
    return *this;
}

Tween Tween::Relative() const {
    if (TweenState* state = State()) state->relative = true;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (TweenState* state = State()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loop(int times) const {
    // Any negative count is endless, and 0 counts as one run.
    if (TweenState* state = State()) state->loops = times < 0 ? FOREVER : std::max(times, 1);
    return *this;
}

Tween Tween::Yoyo(int times) const {
    if (TweenState* state = State()) state->yoyo = true;
    return Loop(times);
}

Tween Tween::Unscaled(bool ignoreTimeScale) const {
    if (TweenState* state = State()) state->unscaled = ignoreTimeScale;
    return *this;
}

Tween Tween::Id(std::string_view id) const {
    if (TweenState* state = State()) state->id = id;
    return *this;
}

Tween Tween::Keep() const {
    if (TweenState* state = State()) state->keep = true;
    return *this;
}

Tween Tween::KillWhenInactive(Ref<GameObject> object) const {
    if (TweenState* state = State()) state->needsActive = object;
    return *this;
}

Tween Tween::OnStart(Owner owner, std::function<void()> callback) const {
    if (TweenState* state = State()) state->onStart = {owner, std::move(callback)};
    return *this;
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> callback) const {
    if (TweenState* state = State()) state->onUpdate = {owner, std::move(callback)};
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (TweenState* state = State()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Pause() const {
    if (TweenState* state = State()) state->paused = true;
    return *this;
}

Tween Tween::Resume() const {
    if (TweenState* state = State()) state->paused = false;
    return *this;
}

Tween Tween::Restart() const {
    if (TweenState* state = State()) state->Rewind();
    return Resume();
}

void Tween::Complete() const {
    if (TweenState* state = State()) state->Finish();
}

void Tween::Kill() const {
    // Only marks the tween. The pool takes the state back at the end of a step, so a callback can
    // kill its own tween.
    if (TweenState* state = State()) state->alive = false;
}

bool Tween::IsPlaying() const {
    const TweenState* state = State();
    return state && !state->paused && !state->complete;
}

Routine Tween::Finished() const { return WaitForEnd(*this, State()); }

TweenSequence TweenSequence::Then(Tween step) const {
    // Moves the mark to the present end. From a duration of 0, steps of 1 and 2 seconds start at 0
    // and 1, and a With after them also starts at 1.
    if (TweenState* state = State()) state->lastStepAt = state->duration;
    return With(step);
}

TweenSequence TweenSequence::Wait(float seconds) const {
    if (TweenState* state = State()) {
        // The mark moves too, so a With after the pause starts together with it, not after it.
        state->lastStepAt = state->duration;
        state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

TweenSequence TweenSequence::Call(Owner owner, std::function<void()> callback) const {
    const TweenState* state = State();
    // The callback becomes the completion of a step of its own, which gives it a place in the
    // order of the steps.
    return state ? Then(Tweens::After(state->target, 0, nullptr).OnComplete(owner, std::move(callback))) : *this;
}

TweenSequence TweenSequence::With(Tween step) const {
    const TweenState* state = State();
    return At(state ? state->lastStepAt : 0, step);
}

TweenSequence TweenSequence::At(float seconds, Tween step) const {
    // A step runs by itself from the moment it is made, so one that finds no sequence is killed
    // rather than left to play alone.
    if (TweenState* state = State())
        PerRun<TweenPool>().Nest(*state, step, seconds);
    else
        step.Kill();
    return *this;
}
