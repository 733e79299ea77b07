/*
 * Plays the states of an AnimatorGraph on a rig, layer by layer. In each Advance a layer may
 * change its state, by a transition or else by a hold, then its clock runs and collects the cues
 * it passed; after all layers the pose is written and the cues are raised as signals. Parameters
 * set from outside steer those changes, and _parameterChanges tells a layer when to test its holds
 * again. _moving and the rig's fades decide whether a pose has to be written at all.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

using Condition = AnimatorGraph::Condition;
using ParameterValue = AnimatorGraph::ParameterValue;

void Animator::SetGraph(AnimatorGraph graph) { SetGraph(std::make_shared<const AnimatorGraph>(std::move(graph))); }

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
    _graph = std::move(graph);
    _layers.clear();
    for (const AnimatorGraph::LayerInfo& info : _graph->Layers()) {
        // Other methods rely on a layer having a first state, as in bindings.front() and
        // states.size() - 1. Layer numbers therefore count only the layers that have states.
        if (info.states.empty()) continue;
        // The layer points into the graph, which _graph keeps alive for as long as the layers
        // exist.
        _layers.push_back({&info, std::vector<Rig::Binding>(info.states.size())});
    }
    Reset();
    // Before the first binding this is left to Awake or Advance, whichever comes first.
    if (_bound) Rebind();
}

void Animator::Awake() {
    if (!_bound) Rebind();
}

// Switching off only the component keeps state and parameters; they are reset when the object
// itself is no longer active.
void Animator::OnDisable() {
    if (!gameObject->ActiveInHierarchy()) Reset();
}

void Animator::Rebind() {
    for (Layer& layer : _layers) {
        for (size_t i = 0; i < layer.bindings.size(); ++i) {
            layer.bindings[i] = _rig.Bind(*gameObject, layer.info->states[i].clip);
        }
    }
    _bound = _moving = true;
}

void Animator::Reset() {
    if (!_graph) return;
    _parameters = _graph->Parameters();
    ++_parameterChanges;
    _dueSignals.clear();
    for (Layer& layer : _layers) {
        for (const State& state : layer.info->states) {
            // An unknown parameter reads as 0, which would freeze the state's clock, so a speed
            // parameter missing from the graph starts at 1.
            if (state.speedParameter &&
                std::ranges::count(_parameters, state.speedParameter, &ParameterValue::name) == 0) {
                _parameters.push_back({state.speedParameter, 1});
            }
        }
        // Must come before current is set back, as it ends the fade of the state being left. Zero
        // seconds keeps the restart from blending.
        _rig.StartFade(layer.bindings[layer.current], 0);
        _rig.StartFade(layer.bindings.front(), 0);
        layer.current = layer.held = 0;
        layer.time = 0;
        layer.fresh = true;
    }
    _posed = false;
    _moving = true;
}

// A parameter that the graph does not list is added on its first use.
void Animator::SetFloat(AnimId parameter, float value) {
    const auto known = std::ranges::find(_parameters, parameter, &ParameterValue::name);
    // The conditions only compare values, so setting the same value again changes nothing that they decide.
    if (known != _parameters.end() && known->value == value) return;
    ++_parameterChanges;
    if (known != _parameters.end())
        known->value = value;
    else
        _parameters.push_back({parameter, value});
}

float Animator::GetFloat(AnimId parameter) const {
    for (const ParameterValue& known : _parameters) {
        if (known.name == parameter) return known.value;
    }
    return 0;
}

void Animator::Play(AnimId state, float normalizedTime) { GoTo(state, 0, normalizedTime); }

void Animator::CrossFade(AnimId state, float seconds) { GoTo(state, seconds, 0); }

bool Animator::HasState(AnimId state) const {
    return std::ranges::any_of(_layers, [state](const Layer& layer) { return layer.info->IndexOf(state).has_value(); });
}

AnimId Animator::CurrentState(size_t layer) const {
    return layer < _layers.size() ? StateOf(_layers[layer]).name : AnimId();
}

// Counts whole passes and does not wrap: 2.25 means a quarter into the third pass of a looping
// clip.
float Animator::NormalizedTime(size_t layer) const {
    return layer < _layers.size() ? static_cast<float>(_layers[layer].time) : 0;
}

float Animator::StateLength(size_t layer) const {
    return layer < _layers.size() ? StateOf(_layers[layer]).clip.Seconds() : 0;
}

// Only the first layer that has the state changes; a state of the same name in a later layer is
// not reached.
void Animator::GoTo(AnimId state, float fadeSeconds, float normalizedTime) {
    for (Layer& layer : _layers) {
        if (const auto index = layer.info->IndexOf(state)) {
            Enter(layer, *index, fadeSeconds);
            // Enter rewinds the clock, so the wanted time is set after it.
            layer.time = normalizedTime;
            return;
        }
    }
    Log::Error("The animator of \"" + Name() + "\" was asked for a state that it does not have");
}

void Animator::Enter(Layer& layer, size_t state, float fadeSeconds) {
    const State& left = StateOf(layer);
    // What has only just appeared has no pose to blend from.
    if (!_posed) fadeSeconds = 0;
    _rig.StartFade(layer.bindings[layer.current], fadeSeconds);
    _rig.StartFade(layer.bindings[state], fadeSeconds);
    layer.current = state;
    layer.time = 0;
    layer.fresh = _moving = true;
    // Called last, when the layer is already in its new state, because the handler receives the
    // animator and may play something else.
    if (left.onExit) left.onExit(*this);
}

void Animator::Advance(float seconds) {
    if (!_bound) Rebind();
    for (Layer& layer : _layers) {
        // At most one of the two changes the state in a step, and transitions come before holds.
        if (!FollowTransitions(layer)) FollowHolds(layer);
        RunClock(layer, seconds);
    }
    if (_moving || _rig.IsFading()) WritePose(seconds);
    // Listeners come last and by index, as they may play another state or deactivate the object.
    for (size_t i = 0; i < _dueSignals.size(); ++i) signalled.Raise(AnimId(_dueSignals[i]));
    _dueSignals.clear();
}

// The first open transition in the list wins. Only its own triggers are used up, so those of the
// others stay set for a later step.
bool Animator::FollowTransitions(Layer& layer) {
    for (const AnimatorGraph::Transition& transition : layer.info->transitions) {
        if (!IsOpen(layer, transition)) continue;
        for (const Condition& condition : transition.conditions) {
            if (condition.test == Condition::Test::Trigger) ResetTrigger(condition.parameter);
        }
        Enter(layer, layer.info->IndexOf(transition.to).value(), transition.fadeSeconds);
        return true;
    }
    // A state with a successor gives way after one full pass. At a time of 1.2 the successor still
    // starts from 0, as the excess is not carried over.
    if (!StateOf(layer).next || layer.time < 1) return false;
    const size_t next = layer.info->IndexOf(StateOf(layer).next).value();
    Enter(layer, next, layer.info->states[next].fadeSeconds);
    return true;
}

void Animator::FollowHolds(Layer& layer) {
    // The conditions hold as they did until a parameter is set.
    if (layer.holdsAt != _parameterChanges) {
        const auto& states = layer.info->states;
        // The search runs from the back, so the later of two holding states wins, and state 0 is
        // the fallback that needs no hold.
        size_t holds = states.size() - 1;
        while (holds > 0 && (states[holds].heldBy.empty() || !AllHold(states[holds].heldBy))) --holds;
        layer.holds = holds;
        layer.holdsAt = _parameterChanges;
    }
    const size_t held = layer.holds;

    // A state that was played by name gives way only to a hold that has just begun.
    const bool followsHolds = layer.current == 0 || layer.current == layer.held;
    // Say state 3 was played by name while state 1 is held: it stays when that hold goes on or
    // ends, but gives way once the hold of state 2 begins.
    const bool begins = held != layer.held && held != 0;
    layer.held = held;
    if (held == layer.current || !(followsHolds || begins)) return;
    // The way back to the first state takes the fade of the state being left; otherwise the
    // entered state's fade counts.
    Enter(layer, held, held == 0 ? StateOf(layer).fadeSeconds : layer.info->states[held].fadeSeconds);
}

bool Animator::IsOpen(const Layer& layer, const AnimatorGraph::Transition& transition) const {
    const AnimId current = StateOf(layer).name;
    if (transition.from && transition.from != current) return false;
    if (layer.time < transition.earliest || !AllHold(transition.conditions)) return false;
    // A transition without a source applies in every state. Into the current state it opens only
    // with a trigger, which is used up; with lasting conditions it would restart the state at
    // every step.
    return transition.from || transition.to != current ||
           std::ranges::count(transition.conditions, Condition::Test::Trigger, &Condition::test) > 0;
}

bool Animator::AllHold(const std::vector<Condition>& conditions) const {
    for (const Condition& condition : conditions) {
        if (!condition.Holds(GetFloat(condition.parameter))) return false;
    }
    return true;
}

void Animator::RunClock(Layer& layer, float seconds) {
    const State& state = StateOf(layer);
    const Clip& clip = state.clip;
    const double before = layer.time;
    const float pace = state.speedParameter ? GetFloat(state.speedParameter) : 1;
    // Time is counted in passes: 0.1 seconds at pace 1.5 in a clip of 2 seconds add 0.075. A
    // negative pace stands still, and a clip without length completes a pass at once, so that its
    // successor can follow.
    layer.time += clip.Seconds() > 0 ? std::max(seconds * pace, 0.0f) / clip.Seconds() : 1;
    // Tests the time before this step, so the step that reaches the end of a clip is still written
    // and the last pose is not missed.
    if (!clip.Tracks().empty() && (clip.IsLooping() || before < 1)) _moving = true;

    const auto collect = [&](double lap) {
        for (const Clip::Cue& cue : clip.Cues()) {
            const double at = lap + cue.time;
            // A cue at the start of the interval belongs to the step before, so none is raised
            // twice. Only a freshly entered state includes its starting point, or a cue at 0 would
            // be lost.
            if ((at > before || (layer.fresh && at == before)) && at <= layer.time) _dueSignals.push_back(cue.name);
        }
    };
    // A looping step can cross into another pass: from 0.9 to 1.1 the laps 0 and 1 are searched,
    // and a cue at 0.05 is found at 1.05.
    if (!clip.IsLooping())
        collect(0);
    else
        for (double lap = std::floor(before); lap <= layer.time; ++lap) collect(lap);
    layer.fresh = false;
}

void Animator::WritePose(float seconds) {
    _rig.BeginPose();
    for (const Layer& layer : _layers) {
        const Clip& clip = StateOf(layer).clip;
        // A looping clip uses the fraction of its time, so 2.25 becomes 0.25, while any other clip
        // stays at its end.
        const double time = clip.IsLooping() ? layer.time - std::floor(layer.time) : std::min(layer.time, 1.0);
        _rig.Add(clip, layer.bindings[layer.current], static_cast<float>(time), layer.info->additive);
    }
    // Cleared until a clock or a change of state sets it again, so a finished clip costs no
    // further writing. From now on Enter may also blend, as there is a pose to start from.
    _moving = false;
    _posed = true;
    _rig.WritePose(seconds);
}
