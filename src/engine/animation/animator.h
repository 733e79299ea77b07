#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"

// Plays the states of a graph on its object and the parts below it.
// Disabling the component freezes it. Deactivating the object resets states and parameters, so pooled things start
// afresh; what is set or played while the object is inactive holds when it comes back.
class Animator : public ClipPlayer {
public:
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
    void SetGraph(AnimatorGraph graph);
    // Looks for the clips' parts again, after the model below has been swapped.
    void Rebind();
    // Back to the first states and the initial parameters.
    void Reset();

    void SetFloat(AnimId parameter, float value);
    void SetInteger(AnimId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(AnimId parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimId parameter) { SetBool(parameter, false); }
    float GetFloat(AnimId parameter) const;
    int GetInteger(AnimId parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(AnimId parameter) const { return GetFloat(parameter) != 0; }

    // Both make the state current at once, on the first layer that has it, and log an error if none has.
    void Play(AnimId state, float normalizedTime = 0);
    void CrossFade(AnimId state, float seconds);

    bool HasState(AnimId state) const;
    AnimId CurrentState(size_t layer = 0) const;
    // How many times the current state's clip has played: it runs on past 1, whether the clip loops or not.
    float NormalizedTime(size_t layer = 0) const;
    // The length of the current state's clip in seconds.
    float StateLength(size_t layer = 0) const;

    void Advance(float seconds) override;

    void Awake() override;
    void OnDisable() override;

private:
    using State = AnimatorGraph::StateInfo;

    struct Layer {
        const AnimatorGraph::LayerInfo* info;
        std::vector<Rig::Binding> bindings{};  // one for each state
        size_t current = 0;
        size_t held = 0;  // the state that the `While` conditions last asked for
        // What the `While` conditions ask for, as last worked out, and at which count of changed parameters.
        size_t holds = 0;
        uint64_t holdsAt = std::numeric_limits<uint64_t>::max();
        double time = 0;
        bool fresh = true;  // the state has not been advanced yet
    };

    static const State& StateOf(const Layer& layer) { return layer.info->states[layer.current]; }

    void GoTo(AnimId state, float fadeSeconds, float normalizedTime);
    void Enter(Layer& layer, size_t state, float fadeSeconds);
    bool FollowTransitions(Layer& layer);
    void FollowHolds(Layer& layer);
    bool IsOpen(const Layer& layer, const AnimatorGraph::Transition& transition) const;
    bool AllHold(const std::vector<AnimatorGraph::Condition>& conditions) const;
    void RunClock(Layer& layer, float seconds);
    void WritePose(float seconds);

    std::shared_ptr<const AnimatorGraph> _graph;
    std::vector<Layer> _layers;
    std::vector<AnimatorGraph::ParameterValue> _parameters;
    // Rises whenever a parameter is set.
    uint64_t _parameterChanges = 0;
    std::vector<AnimId> _dueSignals;
    bool _bound = false;
    bool _posed = false;
    bool _moving = true;
};
