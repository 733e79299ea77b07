#pragma once

#include <deque>
#include <vector>

#include "engine/tween/tween_state.h"

// Owns the tweens of one run and steps them. Private to the tween module.
// An ended tween keeps its place until the step is over, so callbacks may start and kill tweens freely.
class TweenPool : public Object {
public:
    TweenPool();

    TweenState& Start(Ref<Object> target, TweenState::Shape shape, float seconds);
    // Makes a running tween a step of a sequence.
    void Nest(TweenState& sequence, Tween step, float offset);

    static Tween HandleOf(const TweenState& state);
    TweenState* Resolve(Tween handle);

    // Visits the live tweens that are not steps of a sequence, oldest first.
    template <class Visit>
    void ForEach(Visit visit) {
        for (size_t i = 0, count = _running.size(); i < count; ++i) {
            if (TweenState* state = _running[i]; state && state->alive && state->target) visit(*state);
        }
    }

private:
    void Step();
    void Release(TweenState& state);

    std::deque<TweenState> _states;
    std::vector<TweenState*> _free;
    std::vector<TweenState*> _running;
};
