/*
 * Measures easing, coroutine waits, the main thread dispatcher and tweens in whole frames and
 * callback counts. FramesTaken steps a routine on the shared host until it ends, while done and
 * several lambdas add to calls, which is not reset between the checks of a test. A wait of 0.49 s
 * is expected to take 30 frames, as 29 frames of a sixtieth come to 0.483 s.
 */
#include <thread>

#include "framework/motion/ease_util.h"
#include "framework/motion/tween_jobs.h"
#include "framework/routines/behaviour_extensions.h"
#include "framework/routines/coroutine_util.h"
#include "framework/routines/coroutine_waiter.h"
#include "framework/routines/main_thread_dispatcher.h"
#include "support/engine/engine_test.h"

namespace {

using namespace TweenUtil;

constexpr int NEVER = 200;

class TimingKit : public EngineTest {
protected:
    // Gives 0 when the routine ends inside StartRoutine. At the cap of NEVER frames the handle is
    // stopped, so that an endless wait does not run on into the next measurement.
    int FramesTaken(Routine routine) {
        const RoutineHandle run = host->StartRoutine(std::move(routine));
        int frames = 0;
        for (; run && frames < NEVER; ++frames) Step();
        run.Stop();
        return frames;
    }

    // Must be declared before done, whose initialiser uses it.
    Ref<Component> host = Spawn();
    int calls = 0;
    Done done{host, [this](int) { ++calls; }};
};

TEST_F(TimingKit, EasingFormulasRunOnPastTheirEnds) {
    using enum EaseType;
    // The exponential and elastic curves miss their end values slightly, as with 2 to the power
    // -10 for ExpoIn at 0, and t is not clamped: QuadIn at 2 gives 4.
    const std::tuple<EaseType, float, float> cases[] = {{ExpoIn, 0, 0.0009765625f},
                                                        {ExpoOut, 1, 0.9990234f},
                                                        {ElasticIn, 0, -0.000488f},
                                                        {ElasticOut, 1, 1.000488f},
                                                        {BackOut, 0.58f, 1.1f},
                                                        {BounceOut, 0.5f, 0.765625f},
                                                        {QuadIn, 2, 4},
                                                        {SineOut, 1 / 3.f, 0.5f},
                                                        {CircOut, 0.4f, 0.8f}};
    for (const auto& [type, t, value] : cases) EXPECT_NEAR(EaseUtil::Interpolate(type, t), value, 1e-5f) << int(type);
    EXPECT_EQ(EaseUtil::Interpolate(QuadIn, QuadOut, 0.75f), 0.875f);

    Curve curve;
    EaseUtil::ToAnimationCurve(curve, QuadIn, 4);
    EXPECT_EQ(curve.Keys().at(2).value, 0.25f);
    EXPECT_EQ(curve.Keys().at(3).time, 1);
}

TEST_F(TimingKit, WaitsCostNoFrameWhenSatisfied) {
    namespace Util = CoroutineUtil;
    const auto yes = [this] { return ++calls > 0; };
    EXPECT_EQ(FramesTaken(Util::WaitForSecondsAndUntil(0.49, yes)), 30);
    // One call shows that the condition is first asked once the time is up.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FramesTaken(Util::WaitForSeconds(0)), 0);
    EXPECT_EQ(FramesTaken(Util::WaitUntil(yes)), 0);
    EXPECT_EQ(FramesTaken(Util::WaitWhile(nullptr)), 0);
    EXPECT_EQ(FramesTaken(Util::WaitForSecondsOrUntil(5, yes)), 0);
    EXPECT_EQ(FramesTaken(Util::WaitForSecondsOrWhile(0.49, yes)), 30);
    EXPECT_EQ(FramesTaken(Util::WaitForSecondsAndWhile(0.49, yes)), NEVER);

    Time::SetScale(0);
    EXPECT_EQ(FramesTaken(Util::WaitForSeconds(0.49)), NEVER);
    EXPECT_EQ(FramesTaken(Util::WaitForSecondsUnscaled(0.49)), 30);
}

TEST_F(TimingKit, EachWaitUsesUpOneSignal) {
    const CoroutineWaiter waiter;
    const std::function<void(bool)> callback = waiter.Signaller();
    // Signals do not add up: two before a wait let one wait through, and the next one hangs.
    callback(true);
    callback(true);
    EXPECT_EQ(FramesTaken(waiter.Wait()), 0);
    EXPECT_EQ(FramesTaken(waiter.Wait()), NEVER);

    TimeoutCoroutineWaiter limited(0.49f);
    limited.Reset();
    EXPECT_EQ(FramesTaken(limited.Wait()), 30);
    EXPECT_FALSE(limited.IsTimeOut());

    Time::SetScale(0);
    EXPECT_EQ(FramesTaken(waiter.Wait(0.49f)), 30);
}

TEST_F(TimingKit, SwappingStopsTheRoutineInTheSlot) {
    RoutineHandle slot = BehaviourExtensions::Invoke(host, [&] { calls += 100; });
    BehaviourExtensions::SwapCoroutine(host, slot, CoroutineUtil::WaitForSeconds(1));
    BehaviourExtensions::Invoke(host, CoroutineUtil::WaitWhile([&] { return slot.IsRunning(); }), [&] { ++calls; });
    Step(2);
    EXPECT_EQ(calls, 0);
    // With no owner the swap still stops the old routine but starts none, so slot is no longer
    // running and the waiting action fires on the next step.
    BehaviourExtensions::SwapCoroutine({}, slot, CoroutineUtil::WaitForSeconds(1));
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingKit, TheDispatcherRunsOtherThreadsWorkInOrderAndSurvivesAThrow) {
    const auto dispatcher = MainThreadDispatcher::Instance();
    std::string notes;
    std::jthread([&] {
        dispatcher->Enqueue([&] { notes += 'a'; });
        dispatcher->Enqueue([] { throw std::runtime_error("broken"); });
        // Work queued by running work waits for the next step, which is why b is missing from the
        // first check.
        dispatcher->Enqueue([&] { dispatcher->Enqueue([&] { notes += 'b'; }); });
    }).join();
    Step();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(log.TakeErrors("broken"), 1);
    Step();
    EXPECT_EQ(notes, "ab");
}

TEST_F(TimingKit, AKitTweenWritesAtOnceAndEndsOnTime) {
    const Token token = TweenPosition(host, Way<Vec3>({1, 0, 0}, {5, 0, 0}), Params(true, 2), done);
    EXPECT_EQ(host->transform->Position().x, 1);
    RunFor(1);
    EXPECT_NEAR(host->transform->Position().x, 5, 1e-3f);
    RunFor(1.1f);
    EXPECT_EQ(host->transform->Position().x, 1);
    EXPECT_FALSE(token.IsValid());

    TweenScale(host, Vec3(3), Params(false, 0), done);
    EXPECT_EQ(host->transform->LocalScale(), Vec3(3));
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(TweenLookAt(host, Ref<Component>(), Params(false, 1)), std::invalid_argument);
}

TEST_F(TimingKit, AKitRotationGoesTheLongWayUntilItsTargetIsGone) {
    const Ref<Component> wheel = Spawn();
    // The angles are blended as plain numbers, so 350 to 10 passes 180 and not 0. done is bound to
    // host, not to wheel, and so is still called after wheel is destroyed.
    TweenRotation(wheel, Way<Vec3>({0, 350, 0}, {0, 10, 0}), Params(false, 1), done);
    RunFor(0.5f);
    EXPECT_NEAR(wheel->transform->EulerAngles().y, 180, 0.1f);
    Destroy(wheel->gameObject);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingKit, KitTweensNeverShareAKeyAndMayStopThemselves) {
    for (int i = 0; i < 500; ++i) TweenManual(i, Params(false, 0.1), [](int&, float) {}, done);
    Token endless;
    // The callback stops its own tween through the token's address, so endless must exist before
    // the call. Stopping does not count as finishing: calls stays at 500.
    endless = LoopManual(&endless, Params(false, 1), [](Token*& self, float) { self->Stop(); }, done);
    RunFor(0.2f);
    EXPECT_EQ(calls, 500);
    EXPECT_FALSE(endless.Stop());
}

}  // namespace
