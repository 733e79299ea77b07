/*
 * Composes small pose and motion helpers into clips, and the clips into two animator graphs: one
 * for seated staff room figures, one for the actors of the draw. Helpers return clips by value, so
 * a state layers them with With, for example a seated body under waving arms. The state, trigger
 * and parameter names are plain strings that must match those used by the code driving the
 * animators.
 */
#include "content/views/staff/staff_clips.h"

#include "content/models/facilities/dining.h"
#include "content/models/people/person_look.h"

namespace {

constexpr float SEAT_BELOW_HIPS = 0.07f;

Clip Loop(float seconds) { return Clip(seconds).Looping(); }

// The left arm takes the same x swing with y and z negated, offset by half a cycle, so typing
// hands alternate. Only the swing is derived: callers give each arm's resting angles themselves.
Clip Arms(Vec3 right, Vec3 left, Vec3 swing = {}, int cycles = 1) {
    return Clip().Swing("ArmR", swing, right, cycles).Swing("ArmL", {swing.x, -swing.y, -swing.z}, left, cycles, 0.5f);
}

Clip Seated(float lean) {
    return Clip()
        .Hold("Body", {lean, 0, 0}, {0, SEAT_HEIGHT + SEAT_BELOW_HIPS - HIPS.y, 0.02f})
        .Hold("LegL", {-72 - lean, 0, -4})
        .Hold("LegR", {-72 - lean, 0, 4});
}

// Each arm swings opposite to the leg on its side. The body bobs twice per loop, once for each
// step, and the bob grows with the stride: 32 degrees gives about 0.046.
Clip Stride(float seconds, float degrees) {
    return Loop(seconds)
        .Swing("LegL", {-degrees, 0, 0})
        .Swing("LegR", {degrees, 0, 0})
        .Swing("ArmR", {degrees, 0, 0})
        .Swing("ArmL", {-degrees, 0, 0})
        .Bob("Body", {0, degrees / 700, 0}, 2);
}

Clip Wave() { return Clip().Swing("ArmR", {0, 0, 20}, {-20, 0, 112}, 3).Swing("Head", {0, 0, 3}, {-4, 0, 7}); }

Clip Pose() {
    return Loop(2)
        .Hold("ArmR", {-20, 0, 125})
        .Hold("ArmL", {15, 0, -22})
        .Hold("LegL", {0, 0, -9})
        .Hold("LegR", {0, 0, 9});
}

Clip Clap() { return Loop(0.3f).With(Arms({-85, 0, -36}, {-85, 0, 36}, {0, 0, 18})); }

}  // namespace

AnimatorGraph StaffRoomFigureGraph() {
    AnimatorGraph graph;
    // At the desk, typing; the second family leans back in its chair, and may wave from it.
    graph.State("Typing", Loop(0.6f).With(Seated(4)).With(Arms({-72, 0, -12}, {-72, 0, 12}, {12, 0, 0})));
    graph
        .State("LeanBack",
               Loop(2.4f).With(Seated(-14)).With(Arms({-30, 0, -30}, {-30, 0, 30})).Bob("Head", {0, 0.01f, 0}))
        .While("Sit", 2);
    // Repeats the Sit condition of LeanBack, so SittingHi set to 1 has no effect here unless Sit
    // is also 2.
    graph.State("SittingHi", Loop(1.3f).With(Seated(-8)).With(Wave())).While("Sit", 2).While("SittingHi", 1);
    graph
        .State("Shake", Clip(1.6f)
                            .With(Seated(0))
                            .Swing("Body", {0, 24, 0}, {0, 0, 0}, 4)
                            .With(Arms({-60, 0, -20}, {-60, 0, 20}, {30, 0, 0}, 4)))
        .Then("Typing");
    graph.State("Hi", Clip(1.3f).With(Seated(0)).With(Wave())).Then("Typing");
    graph
        .State("Lookaround",
               Clip(2).With(Seated(0)).Turn("Head", {{0, 0}, {0.25f, Vec3{0, 50, 0}}, {0.7f, Vec3{0, -50, 0}}, {1, 0}}))
        .Then("Typing");
    graph.State("Waving", Loop(1.3f).With(Seated(0)).With(Wave())).While("Waving");
    return graph;
}

AnimatorGraph DrawActorGraph() {
    AnimatorGraph graph;
    graph.State("Idle", Loop(2.4f).Bob("Head", {0, -0.015f, 0}));
    graph.State("Walk", Stride(0.6f, 32));
    graph.State("ShortPose", Pose()).While("ShortPose");
    // Where each arrives: the main staff strikes a pose, the others wave; a legend shines as it lands.
    graph.State("MainPose", Clip(1.6f).With(Pose()).Bob("Body", {0, 0.12f, 0}, 2).Signal(0.3f, "OnPlayFx"))
        .Then("Proud");
    graph.State("Proud", Pose());
    graph.State("SidePose", Loop(1.3f).With(Wave()));
    graph.State("Clap", Clip(1.2f).With(Clap())).Then("SidePose");

    graph.FromAny("Idle").On("Init").Fade(0);
    graph.FromAny("Walk").On("Walk");
    // Goal and Skip each have two routes split by IsMain, so exactly one applies. IsMain has to be
    // set before either trigger fires, or a main actor would wave instead of posing. Pose ignores
    // the flag.
    graph.FromAny("MainPose").On("Goal").If("IsMain");
    graph.FromAny("SidePose").On("Goal").Unless("IsMain");
    graph.FromAny("MainPose").On("Skip").If("IsMain");
    graph.FromAny("SidePose").On("Skip").Unless("IsMain");
    graph.FromAny("MainPose").On("Pose");
    // Both triggers play the same clip and start only from SidePose, where Clap also returns after
    // its 1.2 seconds.
    graph.Go("SidePose", "Clap").On("LeftClap");
    graph.Go("SidePose", "Clap").On("RightClap");
    return graph;
}
