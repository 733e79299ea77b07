/*
 * Hands out tween states from reusable slots and advances the running ones in the Tweens phase. A
 * handle carries a slot's index and generation, by which Resolve tells the present use from an
 * earlier one. Step first advances the top-level tweens and only then sweeps out the ended ones,
 * so states stay in place while callbacks run.
 */
#include "engine/tween/tween_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

TweenPool::TweenPool() { Runtime::Current().On(Phase::Tweens).Add(this, &TweenPool::Step); }

TweenState& TweenPool::Start(Ref<Object> target, TweenState::Shape shape, float seconds) {
    if (_free.empty()) {
        // Growing a deque at its end leaves its elements where they are, so pointers to states
        // stay valid.
        _free.push_back(&_states.emplace_back());
        _states.back().index = static_cast<uint32_t>(_states.size() - 1);
    }
    TweenState& state = *_free.back();
    _free.pop_back();
    _running.push_back(&state);
    // Handles from the slot's earlier use stop resolving here.
    ++state.generation;
    state.target = target;
    state.shape = shape;
    state.duration = seconds > 0 ? seconds : 0;
    return state;
}

void TweenPool::Nest(TweenState& sequence, Tween handle, float offset) {
    TweenState* step = Resolve(handle);
    // A nested step has already left _running, so this check also ensures that the search below
    // finds an entry. That entry is nulled, not erased, to keep the indices of a ForEach in
    // progress.
    if (!step || step->nested || step == &sequence) return;
    *std::find(_running.rbegin(), _running.rend(), step) = nullptr;
    step->nested = true;
    step->offset = offset;
    // An endless step would give the sequence an infinite duration.
    if (step->loops == Tween::FOREVER) step->loops = 1;

    const auto begins = [](const TweenState* state) { return state->offset + state->delay; };
    // Steps with equal starts keep the order in which they were added.
    sequence.steps.insert(std::ranges::upper_bound(sequence.steps, begins(step), {}, begins), step);
    // A step at offset 1 with delay 0.5 and two laps of 2 seconds ends at 1.5 + 4 = 5.5.
    sequence.duration = std::max(sequence.duration, begins(step) + static_cast<float>(step->Length()));
}

Tween TweenPool::HandleOf(const TweenState& state) {
    Tween handle;
    handle._index = state.index;
    handle._generation = state.generation;
    return handle;
}

TweenState* TweenPool::Resolve(Tween handle) {
    if (handle._index >= _states.size()) return nullptr;
    TweenState& state = _states[handle._index];
    return state.generation == handle._generation && state.alive && state.target ? &state : nullptr;
}

void TweenPool::Step() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    ForEach([&](TweenState& state) {
        // A link that was set but has lost its object counts as inactive.
        if (const auto& link = state.needsActive; link && !(*link && (*link)->ActiveInHierarchy())) {
            state.alive = false;
        } else if (!state.paused && !state.complete) {
            // A tween that throws would throw again on every frame.
            if (!Guarded("Tween", [&] { state.Advance(state.unscaled ? unscaled : scaled); })) state.alive = false;
        }
    });
    std::erase_if(_running, [this](TweenState* state) {
        if (state && state->alive && state->target) return false;
        if (state) Release(*state);
        return true;
    });
}

void TweenPool::Release(TweenState& state) {
    // Steps are not in _running, so they return to the free list only through their sequence.
    for (TweenState* step : state.steps) Release(*step);
    state.Clear();
    _free.push_back(&state);
}
