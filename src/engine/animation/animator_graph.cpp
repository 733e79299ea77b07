/*
 * Builds graph data through chained calls: the graph's own methods append an entry and return a
 * reference to it, and the setters fill that entry in. States and transitions go to the newest
 * layer, so a graph is written layer by layer. Conditions are stored as tests on parameters and
 * evaluated later against a current value; nothing here plays a clip. Shared keeps one finished
 * graph for each builder function.
 */
#include "engine/animation/animator_graph.h"

#include <map>

#include "engine/core/runtime.h"

using StateInfo = AnimatorGraph::StateInfo;
using Transition = AnimatorGraph::Transition;
using Test = AnimatorGraph::Condition::Test;

namespace {

struct SharedGraphs {
    std::map<AnimatorGraph (*)(), std::shared_ptr<const AnimatorGraph>> byBuilder;
};

Transition& Require(Transition& transition, AnimatorGraph::Condition condition) {
    transition.conditions.push_back(condition);
    return transition;
}

}  // namespace

// A flag is tested as NotEqual to the default value 0, so any other number counts as set, and
// Unless is the same test with Equal. Trigger compares like NotEqual but stays a separate kind, so
// it can be told apart and used up. Equal is exact, without tolerance.
bool AnimatorGraph::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::Above: return actual > value;
        case Test::Below: return actual < value;
        case Test::NotEqual:
        case Test::Trigger: return actual != value;
    }
    return false;
}

StateInfo& StateInfo::While(AnimId flag) {
    heldBy.push_back({flag, Test::NotEqual});
    return *this;
}

StateInfo& StateInfo::While(AnimId parameter, float value) {
    heldBy.push_back({parameter, Test::Equal, value});
    return *this;
}

StateInfo& StateInfo::Then(AnimId state) {
    next = state;
    return *this;
}

StateInfo& StateInfo::Fade(float seconds) {
    fadeSeconds = seconds;
    return *this;
}

StateInfo& StateInfo::SpeedFrom(AnimId parameter) {
    speedParameter = parameter;
    return *this;
}

StateInfo& StateInfo::OnExit(std::function<void(Animator&)> behaviour) {
    onExit = std::move(behaviour);
    return *this;
}

Transition& Transition::If(AnimId flag) { return Require(*this, {flag, Test::NotEqual}); }
Transition& Transition::If(AnimId parameter, float value) { return Require(*this, {parameter, Test::Equal, value}); }
Transition& Transition::Unless(AnimId flag) { return Require(*this, {flag, Test::Equal}); }
Transition& Transition::Above(AnimId parameter, float value) { return Require(*this, {parameter, Test::Above, value}); }
Transition& Transition::Below(AnimId parameter, float value) { return Require(*this, {parameter, Test::Below, value}); }
Transition& Transition::On(AnimId trigger) { return Require(*this, {trigger, Test::Trigger}); }

Transition& Transition::After(float normalizedTime) {
    earliest = normalizedTime;
    return *this;
}

Transition& Transition::Fade(float seconds) {
    fadeSeconds = seconds;
    return *this;
}

std::optional<size_t> AnimatorGraph::LayerInfo::IndexOf(AnimId state) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return i;
    }
    return std::nullopt;
}

// The reference points into a deque, so it stays valid while further states are appended. The
// graph starts with one layer, so back() exists before the first call of Layer().
StateInfo& AnimatorGraph::State(AnimId name, Clip clip) {
    return _layers.back().states.emplace_back(StateInfo{name, std::move(clip)});
}

Transition& AnimatorGraph::Go(AnimId from, AnimId to) {
    return _layers.back().transitions.emplace_back(Transition{from, to});
}

Transition& AnimatorGraph::FromAny(AnimId to) { return Go({}, to); }

void AnimatorGraph::Layer() { _layers.emplace_back(); }

void AnimatorGraph::AdditiveLayer() { _layers.push_back({.additive = true}); }

void AnimatorGraph::Parameter(AnimId name, float initial) { _parameters.push_back({name, initial}); }

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Shared(AnimatorGraph (*build)()) {
    // References into the map survive insertions, so `build` may itself ask for another shared
    // graph. If it throws, the entry stays null and the next call builds again.
    std::shared_ptr<const AnimatorGraph>& graph = PerRun<SharedGraphs>().byBuilder[build];
    if (!graph) graph = std::make_shared<const AnimatorGraph>(build());
    return graph;
}
