/*
 * Plays a small state graph through simulated frames and checks where its parts stand, which state
 * is current and how often signals arrive. Walker builds the graph from clips made by LegAt and
 * Stride, and the fixture hands it to an animator that has a leg and an arm below it. A test sets
 * parameters or names a state, lets time pass with Step or RunFor, and reads the leg through
 * LegOffset, which measures from its resting place. The last test moves the same leg from a
 * timeline instead.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "support/engine/engine_test.h"

namespace {

constexpr float CLOSE = 1e-3f;

Clip LegAt(float x) { return Clip().Move("Leg", {{0, Vec3(x, 0, 0)}}); }
Clip Stride(float seconds) { return Clip(seconds).Move("Leg", {{0, 0}, {1, Vec3(1, 0, 0), Ease::Linear}}); }

AnimatorGraph Walker() {
    AnimatorGraph graph;
    graph.State("Idle");
    graph.State("Run", Stride(1).Looping().Bob("Arm", {0, 1, 0}).Signal(0, "Step"))
        .While("Run")
        .SpeedFrom("MoveSpeed")
        .Fade(0);
    graph.State("Sit", LegAt(-2)).While("Sit", 2).Fade(0.5f);
    graph.State("Hi", Stride(0.5f).Signal(1, "Waved")).Then("Idle").OnExit([](Animator& self) {
        self.SetBool("Waving", false);
    });
    // No condition leads here, so the tests reach it by Play or CrossFade. The fixture has no part
    // called Tail, which the clip must put up with.
    graph.State("Dance", Stride(0.5f).Move("Tail", {{0, 1}}));
    graph.FromAny("Hi").On("Greet");
    // The states below run beside those above, so Carry can take over the arm while Run keeps
    // moving the leg.
    graph.Layer();
    graph.State("Empty");
    graph.State("Carry", Clip().Move("Arm", {{0, Vec3(0, 0, 5)}})).While("Carry").Fade(0);
    return graph;
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // A resting place other than zero shows that clips add to it: a key of 1 puts the leg at
        // 11.
        leg->SetLocalPosition({10, 0, 0});
        animator->SetGraph(AnimatorGraph::Shared(Walker));
    }

    float LegOffset() const { return leg->LocalPosition().x - 10; }

    Ref<Animator> animator = Spawn<Animator>();
    Ref<Transform> leg =
        GameObject::Create("Leg", GameObject::Create("Hips", animator->transform)->transform)->transform;
    Ref<Transform> arm = GameObject::Create("Arm", animator->transform)->transform;
    int signals = 0;
};

TEST_F(AnimatorTest, CarriesWhileRunningAtThePaceOfAParameter) {
    animator->OnSignal("Step", leg, [&] { ++signals; });
    animator->SetBool("Run", true);
    RunFor(0.5f);
    EXPECT_NEAR(arm->LocalPosition().y, 1, CLOSE);

    animator->SetFloat("Carry", 1);
    animator->SetFloat("MoveSpeed", 3.5f);
    RunFor(0.5f);
    // Half a second at pace 1, before the parameter is set, and half a second at 3.5 give 0.5 +
    // 1.75 = 2.25 rounds. Step is passed at 0, 1 and 2, and the leg is a quarter into its third
    // stride.
    EXPECT_NEAR(animator->NormalizedTime(), 2.25f, CLOSE);
    EXPECT_NEAR(LegOffset(), 0.25f, CLOSE);
    EXPECT_EQ(arm->LocalPosition(), Vec3(0, 0, 5));
    EXPECT_EQ(signals, 3);

    animator->SetBool("Run", false);
    Step();
    EXPECT_EQ(LegOffset(), 0);
}

TEST_F(AnimatorTest, TheLastHoldWinsAndAnInterruptedFadeDoesNotJump) {
    // Enters Idle first: without a state to come from, Sit would start at once instead of fading
    // in.
    Step();
    animator->SetBool("Run", true);
    animator->SetInteger("Sit", 2);
    RunFor(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Sit");
    // Half of Sit's fade of 0.5 has passed, so the leg is halfway from 0 to -2.
    EXPECT_NEAR(LegOffset(), -1, CLOSE);

    animator->CrossFade("Dance", 1);
    Step();
    EXPECT_NEAR(LegOffset(), -1, 0.01f);
    RunFor(1);
    // Sit's condition still holds but does not take over again. The time counts on past the end of
    // the clip, while the leg stays on its last key.
    EXPECT_EQ(animator->CurrentState(), "Dance");
    EXPECT_GT(animator->NormalizedTime(), 2);
    EXPECT_EQ(LegOffset(), 1);
}

TEST_F(AnimatorTest, ATriggerPlaysAStateOnce) {
    animator->OnSignal("Waved", leg, [&] { ++signals; });
    animator->SetTrigger("Greet");
    Step();
    animator->SetBool("Waving", true);
    EXPECT_EQ(animator->CurrentState(), "Hi");
    RunFor(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(signals, 1);
    EXPECT_FALSE(animator->GetBool("Waving"));
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingStartsAfresh) {
    animator->SetBool("Run", true);
    RunFor(0.5f);
    animator->SetEnabled(false);
    RunFor(0.2f);
    animator->SetEnabled(true);
    RunFor(0.1f);
    EXPECT_NEAR(LegOffset(), 0.6f, CLOSE);

    animator->gameObject->SetActive(false);
    animator->gameObject->SetActive(true);
    EXPECT_FALSE(animator->GetBool("Run"));
    animator->SetInteger("Sit", 2);
    Step();
    // Sit has a fade of 0.5, yet one frame is enough, as nothing is left to fade from after the
    // reactivation.
    EXPECT_EQ(LegOffset(), -2);
}

TEST_F(AnimatorTest, AFinishedClipLeavesItsPartsToOthersUntilPlayedAgain) {
    animator->Play("Dance", 1);
    Step();
    leg->SetLocalPosition(Vec::ZERO);
    Step();
    // The finished clip wrote the leg in its first frame only, so the position set since then
    // stands.
    EXPECT_EQ(LegOffset(), -10);
    animator->Play("Dance", 1);
    Step();
    EXPECT_EQ(LegOffset(), 1);
}

TEST_F(AnimatorTest, SurvivesLostPartsUnknownStatesAndAListenerThatDestroysIt) {
    animator->Play("Fly");
    EXPECT_EQ(log.TakeErrors("state"), 1);
    Destroy(leg->gameObject);
    animator->OnSignal("Waved", arm, [&] {
        animator->gameObject->SetActive(false);
        Destroy(animator->gameObject);
    });
    animator->Play("Hi");
    RunFor(1);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, ATimelinePausesItselfGoesOnAndSignalsItsEnd) {
    const Ref<TimelinePlayer> player = animator->gameObject->AddComponent<TimelinePlayer>();
    player->SetTimeline(std::make_shared<Timeline>(
        Timeline().Add(0, Stride(1)).PauseAt(0.505f).Signal(0.505f, "Talk").Add(1.5f, LegAt(4))));
    player->OnSignal("Talk", leg, [&] { signals += 1; });
    player->ended.Add(leg, [&] { signals += 10; });

    for (int showing = 0; showing < 2; ++showing) {
        signals = 0;
        player->Play();
        RunFor(1);
        EXPECT_FALSE(player->IsPlaying());
        // The leg stands at the pause itself, however far the frame that reached it would have
        // gone. Talk, due at the same moment, is heard once and not again on going on.
        EXPECT_NEAR(LegOffset(), 0.505f, CLOSE);
        EXPECT_EQ(signals, 1);

        player->Play();
        RunFor(3);
        EXPECT_EQ(LegOffset(), 4);
        // One Talk and one end make 1 + 10; a second end would give 21.
        EXPECT_EQ(signals, 11);
    }
}

}  // namespace
