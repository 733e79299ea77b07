/*
 * Drives tweens on one box transform through steps of time that the tests make themselves, so the
 * expected values can be worked out on paper. The box is read between steps, and callbacks append
 * letters to a shared string, which shows what ran, how often and in which order. Handles, ids,
 * targets and owners are used to stop, restart or outlast the tweens.
 */
#include "engine/tween/tweens.h"
#include "support/engine/engine_test.h"

namespace {

constexpr float CLOSE = 1e-3f;

class TweenTest : public EngineTest {
protected:
    float X() const { return box->LocalPosition().x; }
    Tween Slide(float x, float seconds) { return Tweens::LocalMove(box, Tweens::X, x, seconds).Linear(); }
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<Transform> box = GameObject::Create("Box")->transform;
    std::string notes;
};

TEST_F(TweenTest, EasesOutAndReadsItsStartAfterTheDelay) {
    const Tween tween =
        Tweens::LocalMove(box, Tweens::X, 10, 1).Delay(0.5f).OnStart(box, Note('s')).OnComplete(box, Note('c'));
    RunFor(0.25f);
    box->SetLocalPosition({2, 7, 0});
    RunFor(0.75f);
    // The start is read at 0.5 s, after the box moved to 2. Half of the play time has passed by
    // now, and an ease-out of 1 - 0.5 * 0.5 = 0.75 gives 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, CLOSE);
    EXPECT_TRUE(Tweens::IsTweening(box));

    RunFor(0.5f);
    EXPECT_EQ(box->LocalPosition(), Vec3(10, 7, 0));
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, NoDurationCompletesOnTheFirstUpdateEvenWhileTimeStands) {
    Time::SetScale(0);
    Slide(3, 0).OnComplete(box, Note('c'));
    // Nothing is written at the start: even a tween of no length waits for an update.
    EXPECT_EQ(X(), 0);
    Step();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Slide(1, 0.5f);
    Tweens::Scale(box, 2, 0.5f).Unscaled();
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, EveryWayOfKillingLeavesTheValueAndCallsNothing) {
    const std::function<void(Tween)> killers[] = {
        [](Tween tween) { tween.Kill(); },
        [&](Tween) { Tweens::Kill(box); },
        [](Tween) { Tweens::KillId("slide"); },
        [](Tween) { Tweens::KillPlayingExcept([](std::string_view id) { return id == "music"; }); },
        [&](Tween) { box->gameObject->SetActive(false); },
    };
    // Two bystanders that must outlive all the killers: one is spared by its id, the other because
    // it is paused and so not playing. Both belong to the runtime, out of reach of what happens to
    // the box.
    const Tween music = Tweens::After(*runtime, 100, Note('m')).Id("music");
    const Tween resting = Tweens::After(*runtime, 100, Note('r')).Pause();
    for (const auto& kill : killers) {
        const Tween tween =
            Slide(1, 1).From(0).Id("slide").KillWhenInactive(box->gameObject).OnComplete(box, Note('c'));
        RunFor(0.5f);
        kill(tween);
        RunFor(1);
        EXPECT_NEAR(X(), 0.5f, CLOSE);
    }
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(music && resting);
}

TEST_F(TweenTest, DiesWithItsTargetAndItsCallbackWithItsOwner) {
    const Ref<Transform> other = GameObject::Create("Other")->transform;
    Tweens::Scale(other, 2, 1).OnComplete(box, Note('t'));
    Slide(1, 1).OnComplete(other, Note('o'));
    Destroy(other->gameObject);
    RunFor(1);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, AnOldHandleCannotTouchTheTweenThatTookItsPlace) {
    const Tween old = Slide(1, 0);
    Step();
    const Tween fresh = Slide(2, 1);
    old.Pause().Kill();
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensOrThrow) {
    Tweens::After(box, 0, [&] {
        // Also kills the 'x' tween that is due in this same update, so its note is never written.
        // The slides started here wait for the next update, which is why X is still 0 after the
        // first step.
        Tweens::Kill(box);
        for (int i = 0; i < 100; ++i) Slide(5, 0);
        throw std::runtime_error("from the callback");
    });
    Tweens::After(box, 0, Note('x'));
    Tweens::Progress(*runtime, 1, [](float) { throw std::runtime_error("from the setter"); });
    Step();
    EXPECT_EQ(X(), 0);
    Step(5);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(notes, "");
    // One error from each throw: the setter's tween would log again on later steps if it went on
    // after throwing.
    EXPECT_EQ(log.TakeErrors("from the"), 2);
}

TEST_F(TweenTest, AKeptYoyoComesBackAndCanBePausedAndRestarted) {
    const Tween tween = Slide(4, 1).From(1).Relative().Yoyo(2).Keep().OnComplete(box, Note('c'));
    RunFor(1.25f);
    // Relative turns 4 into a distance, so the lap out runs from 1 to 5 and the lap back has
    // covered a quarter: 5 - 1 = 4.
    EXPECT_NEAR(X(), 4, CLOSE);
    RunFor(1);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(Tweens::IsTweening(box));

    tween.Restart();
    RunFor(0.5f);
    tween.Pause();
    RunFor(1);
    EXPECT_NEAR(X(), 3, CLOSE);
    tween.Complete();
    EXPECT_EQ(notes, "cc");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderOnEveryLap) {
    Tweens::Sequence(box)
        .Call(box, Note('a'))
        .Then(Slide(1, 0.3f))
        .With(Tweens::Scale(box, 2, 0.1f).OnComplete(box, Note('b')))
        .Wait(0.4f)
        .Then(Slide(3, 0.3f))
        .Call(box, Note('c'))
        .Loop(2)
        .OnComplete(box, Note('!'));
    // A lap is 0.3 + 0.4 + 0.3 = 1 s. At 0.85 s the second slide is halfway from 1 to 3; at 1.15 s
    // the next lap is halfway through the first slide, which starts from 0 again and not from 3.
    RunFor(0.85f);
    EXPECT_NEAR(X(), 2, CLOSE);
    RunFor(0.3f);
    EXPECT_NEAR(X(), 0.5f, CLOSE);
    RunFor(0.9f);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes, "abcabc!");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ASequenceRewindsToItsFirstStartAndShieldsItsSteps) {
    const Tween tween = Tweens::Sequence(*runtime).Then(Slide(1, 0.5f).Id("step")).Then(Slide(3, 0.5f)).Yoyo(2).Keep();
    Tweens::KillId("step");
    Tweens::Kill(box);
    RunFor(1.25f);
    EXPECT_NEAR(X(), 2, CLOSE);
    RunFor(0.5f);
    EXPECT_NEAR(X(), 0.5f, CLOSE);
    tween.Restart();
    EXPECT_EQ(X(), 0);
    RunFor(0.75f);
    EXPECT_NEAR(X(), 2, CLOSE);
}

TEST_F(TweenTest, ShapedMovesPassWhereTheyShouldAndEndExactly) {
    // The path is 1 + 3 = 4 long, so half of the time covers 2: the whole first leg and 1 of the
    // second, which gives {1, 0, 1}.
    const Vec3 corner[] = {{1, 0, 0}, {1, 0, 3}};
    const struct {
        std::function<Tween()> start;
        Vec3 halfway, end;
    } cases[] = {
        {[&] { return Tweens::Jump(box, {4, 0, 0}, 2, 1, 1); }, {2, 2, 0}, {4, 0, 0}},
        {[&] { return Tweens::Path(box, corner, 1).Linear(); }, {1, 0, 1}, {1, 0, 3}},
        {[&] { return Tweens::PunchPosition(box, {0, 3, 0}, 1, 1); }, {0, 3, 0}, {0, 0, 0}},
        {[&] { return Tweens::PunchPosition(box, {0, 4, 0}, 1, 4, 0.5f); }, {0, -1.5f, 0}, {0, 0, 0}},
    };
    for (const auto& [start, halfway, end] : cases) {
        box->SetPosition(Vec::ZERO);
        start();
        RunFor(0.5f);
        EXPECT_LT(Distance(box->Position(), halfway), CLOSE);
        RunFor(0.5f);
        EXPECT_EQ(box->Position(), end);
    }
}

// Each half of an in-out ease is its in-ease, shrunk and turned about the middle; the sine's is half a cosine wave.
TEST_F(TweenTest, AnInOutEaseIsItsInEaseTwiceAndTheSinesIsACosineWave) {
    for (const Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack}) {
        // Relies on the order of the enum: an in-ease stands two places before its in-out ease.
        const Easing in(static_cast<Ease>(static_cast<int>(ease) - 2)), inOut(ease);
        for (const float t : {0.1f, 0.25f, 0.4f}) {
            EXPECT_FLOAT_EQ(inOut(t), in(2 * t) / 2) << static_cast<int>(ease) << " at " << t;
            EXPECT_FLOAT_EQ(inOut(1 - t), 1 - in(2 * t) / 2) << static_cast<int>(ease) << " at " << 1 - t;
        }
        EXPECT_EQ(inOut(0), 0);
        EXPECT_EQ(inOut(1), 1);
    }
    for (const float t : {0.1f, 0.3f, 0.5f, 0.8f})
        EXPECT_NEAR(Easing(Ease::InOutSine)(t), (1 - std::cos(t * PI)) / 2, 1e-6f) << t;
}

TEST_F(TweenTest, RotateTakesTheShortWayAndSpinTheWholeWay) {
    box->SetEulerAngles({0, 350, 0});
    Tweens::Rotate(box, Vec3(0, 30, 0), 1).Linear();
    RunFor(0.5f);
    // From 350 to 30 the short way is 40 degrees through 0, so halfway is 10; the long way would
    // pass 190.
    EXPECT_NEAR(box->EulerAngles().y, 10, 0.1f);
    RunFor(0.5f);
    Tweens::Spin(box, {0, 720, 0}, 1).Linear();
    RunFor(0.2f);
    EXPECT_NEAR(box->EulerAngles().y, 174, 0.1f);
}

TEST_F(TweenTest, AWholeNumberTooLargeForAFloatArrivesExactly) {
    int shown = 0;
    // Floats near two billion lie 128 apart, so the whole numbers between these ends could not be
    // told apart in one.
    Tweens::Value(box, 2'000'000'001, 2'000'000'011, 1, [&](int value) { shown = value; }).Linear();
    RunFor(0.5f);
    EXPECT_EQ(shown, 2'000'000'006);
    RunFor(0.5f);
    EXPECT_EQ(shown, 2'000'000'011);
}

TEST_F(TweenTest, ARoutineCanWaitForATween) {
    const auto follow = [](Tween tween, std::function<void()> then) -> Routine {
        co_await tween.Finished();
        then();
    };
    box->StartRoutine(follow(Slide(1, 0.5f).Keep(), Note('k')));
    box->StartRoutine(follow(Slide(1, 0.5f).Loop().Id("endless"), Note('e')));
    RunFor(0.4f);
    EXPECT_EQ(notes, "");
    RunFor(0.2f);
    // An endless loop never finishes by itself; killing it must also wake the routine that waits.
    Tweens::KillId("endless");
    Step();
    EXPECT_EQ(notes, "ke");
}

}  // namespace
