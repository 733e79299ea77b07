/*
 * Builds the animator graph for people out of short clips. Small helpers pose and swing mirrored
 * limbs, the clip functions combine them into movements, and PersonGraph sorts the results into
 * three layers: the whole body, gestures over it, and a lean that is added on top. Angles are in
 * degrees and belong to the parts that AddPerson names, and as head, arms and legs hang from
 * "Body", whatever tips the body tips them too.
 */
#include "content/models/people/person_clips.h"

#include "content/models/facilities/dining.h"
#include "content/models/people/person_look.h"

// A limb swings forward at a negative angle about x. About z, the right arm rises sideways at a positive angle.
namespace {

// As a phase, half a cycle.
constexpr float OPPOSITE = 0.5f;

// Mirrors a right limb's angles: the swing about x stays, and the other two change sign. {-72, 0,
// -12} becomes {-72, 0, 12}.
Vec3 Left(Vec3 right) { return {right.x, -right.y, -right.z}; }

// Both arms alike, or, with a phase, one after the other.
Clip Arms(Vec3 pose, Vec3 swing = {}, int cycles = 1, float leftPhase = 0) {
    return Clip().Swing("ArmR", swing, pose, cycles).Swing("ArmL", Left(swing), Left(pose), cycles, leftPhase);
}

Clip Legs(Vec3 pose, Vec3 swing = {}, int cycles = 1) {
    // The right leg always runs half a cycle off the left, so a swing about x makes steps without
    // the caller asking for it.
    return Clip().Swing("LegL", Left(swing), Left(pose), cycles).Swing("LegR", swing, pose, cycles, OPPOSITE);
}

Clip Loop(float seconds) { return Clip(seconds).Looping(); }

Clip Idle() { return Loop(2.4f).Bob("Head", {0, -0.015f, 0}).With(Arms({}, {0, 0, 2.5f})); }

Clip Stride(float seconds, float degrees, float lean) {
    return Loop(seconds)
        .With(Legs({-lean, 0, 0}, {degrees, 0, 0}))
        .With(Arms({}, {degrees, 0, 0}, 1, OPPOSITE))
        .Bob("Body", {0, degrees / 700, 0}, 2)
        .Swing("Body", {0, 5, 2}, {lean, 0, 0})
        .Swing("Head", {0, -4, -2}, {-lean, 0, 0});
}

Clip Work() {
    return Loop(0.5f)
        .With(Arms({-72, 0, -12}, {16, 0, 0}, 1, OPPOSITE))
        .Swing("Body", {0, 5, 0}, {4, 0, 0})
        .Swing("Head", {3, 0, 0}, {5, 0, 0}, 2);
}

Clip TapScreen() {
    return Loop(1.4f).Swing("ArmR", {14, 0, 0}, {-112, 0, -10}, 3).Swing("Head", {0, 10, 4}, {-6, 0, 0});
}

Clip Fidget() {
    return Loop(0.4f)
        .With(Arms({-38, 0, -42}))
        .With(Legs({-6, 0, -5}, {12, 0, 0}))
        .Bob("Body", {0, 0.04f, 0}, 2)
        .Swing("Body", {0, 0, 5}, {10, 0, 0});
}

// Has no length of its own, as callers lay it into a loop. A negative lean tips the body back.
Clip Seated(float seatHeight, float lean = 0, float legs = -72) {
    constexpr float SEAT_BELOW_HIPS = 0.07f;
    return Clip()
        .Hold("Body", {lean, 0, 0}, {0, seatHeight + SEAT_BELOW_HIPS - HIPS.y, 0.02f})
        .With(Legs({legs - lean, 0, 4}, {6, 0, 0}));
}

// A hand goes from the table to the mouth, and the head chews.
Clip Munch() {
    const Vec3 table{-75, 0, -12}, mouth{-128, -18, -34};
    // Times are fractions of the clip, so the same bite fits loops of different lengths: the hand
    // reaches the mouth after 0.4 s in Dine's 1.6 s. It starts and ends at the table, so the loop
    // closes without a jump.
    return Clip()
        .Turn("ArmR", {{0, table}, {0.25f, mouth}, {0.45f, mouth}, {0.7f, table}})
        .Hold("ArmL", Left(table))
        .Swing("Head", {4, 0, 0}, {2, 0, 0}, 4);
}

// The two halves can be laid together because they share no part: Seated moves the body and legs,
// Munch the arms and head.
Clip Dine(const Clip& seated) { return Loop(1.6f).With(seated).With(Munch()); }

Clip Call() {
    return Loop(1.8f)
        .Show("HeldPhone")
        .Hold("ArmR", {-150, 0, 12})
        .Swing("ArmL", {22, 0, 0}, {-40, 0, -14}, 2)
        .Swing("Head", {3, 14, 0}, {-4, 0, -9});
}
Clip Fume() {
    return Loop(0.7f).With(Arms({-150, 0, 24}, {20, 0, 0}, 2, OPPOSITE)).Swing("Head", {0, 16, 0}, {4, 0, 0}, 2);
}
Clip Doze() { return Loop(3).With(Arms({-60, 0, -18})).Swing("Head", {6, 0, 2}, {26, 0, 14}); }

Clip Startle() {
    // The head swells and is back at its own size by the end, so nothing is left over when the
    // clip stops.
    return Clip(0.5f).With(Arms({0, 0, 120})).Hold("Head", {-12, 0, 0}).Scale("Head", {{0, 1}, {0.3f, 1.15f}, {1, 1}});
}

Clip Wave() { return Clip().Swing("ArmR", {0, 0, 20}, {-20, 0, 112}, 3).Swing("Head", {0, 0, 3}, {-4, 0, 7}); }

Clip Twist() {
    return Loop(0.8f)
        .Swing("Body", {0, 32, 0})
        .Bob("Body", {0, 0.07f, 0}, 2)
        .With(Arms({-65, 0, 10}, {35, 0, 0}, 1, OPPOSITE))
        .Swing("Head", {0, -18, 6});
}
// Everything leans the same way at once. Mirrored limbs swing against each other about z, and the
// half cycle between them turns that into the same direction.
Clip Sway() {
    return Loop(1)
        .Swing("Body", {0, 0, 11})
        .Bob("Body", {0, 0.06f, 0}, 2)
        .With(Arms({-15, 0, 112}, {0, 0, 22}, 1, OPPOSITE))
        .With(Legs({0, 0, 6}, {0, 0, 11}));
}

// Arms and hops both run five cycles in 2.6 s, so they stay in step at about half a second each.
Clip Celebrate() { return Clip(2.6f).With(Arms({-15, 0, 115}, {0, 0, 15}, 5)).Bob("Body", {0, 0.28f, 0}, 5); }

Clip Twirl() {
    return Loop(2)
        .Turn("Body", {{0.5f, 0}, {0.85f, Vec3{0, 360, 0}}})
        .Bob("Body", {0, 0.14f, 0}, 4)
        .With(Arms({-20, 0, 75}, {0, 0, 45}, 2, OPPOSITE))
        .With(Legs({}, {22, 0, 0}, 2))
        .Swing("Head", {0, 0, 9}, {}, 2);
}

// States without While are reached by being played by name or, for Idle, through Then. Those with
// While follow a flag.
void AddBodyStates(AnimatorGraph& graph) {
    graph.State("Idle", Idle());
    graph.State("Walk", Stride(0.8f, 28, 2));
    graph.State("Hi", Clip(1.3f).With(Wave())).Then("Idle");
    // A little shimmy on the spot.
    graph.State("Shake", Clip(1.2f).Swing("Body", {0, 0, 8}, {}, 3).Swing("Head", {0, 0, 12}, {}, 3)).Then("Idle");
    graph.State("Lookaround", Clip(2).Turn("Head", {{0, 0}, {0.25f, Vec3{0, 50, 0}}, {0.7f, Vec3{0, -50, 0}}, {1, 0}}))
        .Then("Idle");
    graph.State("Pose", Loop(2)
                            .Hold("ArmR", {-20, 0, 125})
                            .Hold("ArmL", {15, 0, -22})
                            .With(Legs({0, 0, 9}))
                            .Swing("Head", {0, 0, 2}, {-6, 0, 8}));
    graph.State("Clap", Loop(0.3f).With(Arms({-85, 0, -36}, {0, 0, 18})));
    graph.State("Cheer", Loop(0.5f).With(Arms({-15, 0, 115}, {0, 0, 15})).Bob("Body", {0, 0.22f, 0}));
    graph.State("Dance_1", Twist());
    graph.State("Dance_2", Sway());
    graph.State("Dance_3", Twirl());
    graph.State("NoneChangeCloth_CafeOpen", Celebrate()).Then("Idle");
    // The spin is laid over the same celebration, and its two full turns leave the person facing
    // as before.
    graph.State("ChangeCloth_CafeOpen", Celebrate().Turn("Body", {{0.45f, 0}, {0.7f, Vec3{0, 720, 0}}})).Then("Idle");

    graph.State("Work", Work()).While("Work");
    graph.State("Kiosk", TapScreen()).While("Kiosk");
    graph.State("Fidget", Fidget()).While("Restroom");
    graph.State("Sit", Dine(Seated(SEAT_HEIGHT))).While("Sit");
    graph.State("SofaSit", Dine(Seated(SEAT_HEIGHT, -12))).While("SofaSit");
    graph.State("BarSit", Dine(Seated(BAR_SEAT_HEIGHT, 0, -58))).While("BarSit");
    graph.State("GroundSit", Dine(Seated(CUSHION_HEIGHT, 0, -82))).While("GroundSit");
    // Asks for both flags that Sit and the fidgeting each use singly, so a change to either flag
    // touches this state as well.
    graph.State("ToiletSit", Loop(1.2f).With(Seated(SEAT_HEIGHT, 8)).With(Arms({-35, 0, -14})))
        .While("Sit")
        .While("Restroom");
    // The same stride as Walk, but quicker, wider and leaning further, with its pace taken from a
    // parameter.
    graph.State("Run", Stride(0.5f, 42, 6)).While("Run").SpeedFrom("MoveSpeed");
    graph.State("Segway", Loop(1).With(Arms({-62, 0, -14})).Swing("Body", {0, 0, 2}, {7, 0, 0})).While("Segway");
    graph.State("RideDuck", Loop(0.6f).With(Arms({-65, 0, -18})).With(Legs({-55, 25, 14})).Bob("Body", {0, 0.05f, 0}))
        .While("RideDuck");
}

void AddGestures(AnimatorGraph& graph) {
    // Has no clip, so the body's own movement shows while no gesture is wanted.
    graph.State("NoGesture");
    graph.State("Carry", Loop(1).With(Arms({-80, 0, -17}))).While("Carry");
    graph.State("Eat", Loop(1.1f).With(Munch())).While("Eat");
    graph.State("Waving", Loop(1.3f).With(Wave())).While("Waving");
    graph.State("Phone", Call()).While("Phone");
    graph.State("Angry", Fume()).While("Angry");
    graph.State("Sleep", Doze()).While("Sleep").Fade(0.5f);
    graph.State("Awake", Startle()).While("Awake");
}

}  // namespace

AnimatorGraph PersonGraph() {
    AnimatorGraph graph;
    AddBodyStates(graph);
    // States go into the layer opened last, so this has to stand between the two calls.
    graph.Layer();
    AddGestures(graph);
    graph.AdditiveLayer();
    graph.State("Upright");
    // Added to whatever the body does instead of replacing it: someone who runs leans 6 degrees
    // forward, and with a load that comes to 1 degree back.
    graph.State("LeanBack", Loop(1).Hold("Body", {-7, 0, 0})).While("Carry");
    return graph;
}
