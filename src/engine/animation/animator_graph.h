#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/clip.h"

class Animator;

// What an animator can play and when: layers of states, and the ways between them.
//
//   AnimatorGraph graph;
//   graph.State("Idle", idle);                                   // a layer starts in its first state
//   graph.State("Run", run).While("Run").SpeedFrom("MoveSpeed");
//   graph.State("Hi", wave).Then("Idle");
//   graph.FromAny("Hi").On("Greet");
//   graph.Layer();                                               // overrides only the parts that its clips move
//   graph.State("EmptyHands");
//   graph.State("Carry", armsOut).While("Carry");
//
// Parameters need no declaration: each is a number that starts at 0, and a flag holds when it is not 0.
class AnimatorGraph {
public:
    static constexpr float USUAL_FADE_SECONDS = 0.12f;

    struct Condition {
        enum class Test : uint8_t { Equal, NotEqual, Above, Below, Trigger };

        bool Holds(float actual) const;

        AnimId parameter;
        Test test;
        float value = 0;
    };

    struct StateInfo {
        // The layer is in this state as long as the parameter holds, and goes back to its first state afterwards.
        // Where several such states apply, the last one declared wins. A further call adds a further condition.
        StateInfo& While(AnimId flag);
        StateInfo& While(AnimId parameter, float value);
        // Goes on to another state when the clip has played once.
        StateInfo& Then(AnimId state);
        // How long it takes to blend in when entered through `While` or `Then`.
        StateInfo& Fade(float seconds);
        // Multiplies the clip's pace by a parameter, which then starts at 1.
        StateInfo& SpeedFrom(AnimId parameter);
        StateInfo& OnExit(std::function<void(Animator&)> behaviour);

        AnimId name;
        Clip clip;
        std::vector<Condition> heldBy{};
        AnimId next{};
        float fadeSeconds = USUAL_FADE_SECONDS;
        AnimId speedParameter{};
        std::function<void(Animator&)> onExit{};
    };

    // Taken when all of its conditions hold; the first declared goes first.
    struct Transition {
        Transition& If(AnimId flag);
        Transition& If(AnimId parameter, float value);
        Transition& Unless(AnimId flag);
        Transition& Above(AnimId parameter, float value);
        Transition& Below(AnimId parameter, float value);
        // Needs the trigger, and uses it up.
        Transition& On(AnimId trigger);
        // Waits until the state being left has reached this normalised time.
        Transition& After(float normalizedTime = 1);
        Transition& Fade(float seconds);

        AnimId from;  // empty for any state
        AnimId to;
        std::vector<Condition> conditions{};
        float earliest = 0;
        float fadeSeconds = USUAL_FADE_SECONDS;
    };

    struct LayerInfo {
        std::optional<size_t> IndexOf(AnimId state) const;

        bool additive = false;
        std::deque<StateInfo> states{};
        std::deque<Transition> transitions{};
    };

    struct ParameterValue {
        AnimId name;
        float value;
    };

    // These add to the newest layer.
    StateInfo& State(AnimId name, Clip clip = Clip());
    Transition& Go(AnimId from, AnimId to);
    // Only a trigger restarts a state that is already playing.
    Transition& FromAny(AnimId to);

    void Layer();
    // A layer whose offsets and factors go on top of the layers below, not of the rest pose.
    void AdditiveLayer();
    void Parameter(AnimId name, float initial);

    const std::deque<LayerInfo>& Layers() const { return _layers; }
    const std::vector<ParameterValue>& Parameters() const { return _parameters; }

    // The graph that `build` makes, built once in a run and shared by all who ask.
    static std::shared_ptr<const AnimatorGraph> Shared(AnimatorGraph (*build)());

private:
    std::deque<LayerInfo> _layers{1};
    std::vector<ParameterValue> _parameters;
};
