/*
 * Checks UI motions and a transform mover by letting simulated time run and reading the pose at a
 * few instants. The icon fixture builds an object with one motion, which starts by itself when the
 * object turns active; the mover fixture starts moves by curve and pose names and counts the
 * callbacks. Values in mid-motion are compared with a tolerance, while resting values must match
 * exactly, so a motion that stops just short of its goal fails.
 */
#include "engine/tween/ui_tweens.h"
#include "support/engine/engine_test.h"
#include "ui/kit/motion/check_animation.h"
#include "ui/kit/motion/idle_motions.h"
#include "ui/kit/motion/simple_transformer.h"
#include "ui/kit/motion/swaying_motions.h"

namespace {

constexpr float CLOSE = 0.01f;

class UIMotion : public EngineTest {
protected:
    // A new icon at (10, 20), with a motion that is set up before it awakes.
    template <class Motion>
    Ref<Motion> Icon(std::function<void(Motion&)> setUp = [](Motion&) {}) {
        const Ref<GameObject> object = GameObject::Create<RectTransform>("Icon");
        // While the object is inactive the motion does not awake, so setUp can still change its
        // fields. The members rect and image are assigned before setUp runs because a setUp may
        // use them, as the UIScaleGroup case does.
        object->SetActive(false);
        image = object->AddComponent<Image>();
        rect = RectOf(object);
        rect->SetAnchoredPosition({10, 20});
        const Ref<Motion> motion = object->AddComponent<Motion>();
        setUp(*motion);
        object->SetActive(true);
        return motion;
    }

    Ref<RectTransform> rect;
    Ref<Image> image;
};

TEST_F(UIMotion, EachIdleMotionRunsAndStartsOverWhenShownAgain) {
    // The readers go through the fixture's members when called, so they follow the icon made last.
    const auto x = [&] { return rect->AnchoredPosition().x; };
    const auto scale = [&] { return rect->LocalScale().x; };
    // Readings are absolute: the icon starts at x = 10, so 28 means 18 units of travel. Angles
    // read from 0 to 360, so 351 is a turn of 9 degrees backwards.
    const struct {
        std::function<void()> make;
        std::function<float()> read;
        float afterAQuarterSecond;
    } cases[] = {
        {[&] { Icon<Bounce>(); }, scale, 1.04375f},
        {[&] { Icon<UIScale>(); }, scale, 1.05f},
        {[&] { Icon<UIScaleGroup>([&](UIScaleGroup& group) { group.targets = {rect}; }); }, scale, 1.05f},
        {[&] { Icon<UIDeltaMove>(); }, x, 28},
        {[&] { Icon<UISkate>(); }, x, 53.75f},
        {[&] { Icon<UIStraightMove>([](UIStraightMove& move) { move.goalPosition.x = 64; }); }, x, 10},
        {[&] { Icon<UIMove>([](UIMove& move) { move.limitValue.x = 40; }); }, x, 20},
        {[&] { Icon<UIJump>(); }, [&] { return rect->AnchoredPosition().y; }, 59.75f},
        {[&] { Icon<UIImageFade>(); }, [&] { return image->color.a; }, 0.5f},
        {[&] { Icon<UIRotation>(); }, [&] { return rect->LocalEulerAngles().z; }, 351},
        {[&] { Icon<UIShake>(); }, [&] { return rect->LocalEulerAngles().z; }, 2.5f},
    };
    for (const auto& [make, read, afterAQuarterSecond] : cases) {
        make();
        // The second showing must give the same reading as the first. The extra 1.1 seconds carry
        // the motion well past that point, so one that resumed where it was hidden would be
        // caught.
        for (int showing = 0; showing < 2; ++showing) {
            RunFor(0.25f);
            EXPECT_NEAR(read(), afterAQuarterSecond, 0.002f) << showing;
            RunFor(1.1f);
            rect->gameObject->SetActive(false);
            rect->gameObject->SetActive(true);
        }
    }
}

TEST_F(UIMotion, ASingleShakeEndsAtRest) {
    const Ref<UIShake> shake = Icon<UIShake>([](UIShake& made) { made.pauseTimeGap = 0.5f; });
    // The shake has already started on activation; stopping it leaves PlayOnce as the sole source
    // of the angles read below.
    shake->Stop();
    shake->PlayOnce();
    RunFor(0.4f);
    EXPECT_NEAR(rect->LocalEulerAngles().z, 4, CLOSE);
    RunFor(1);
    EXPECT_EQ(rect->LocalEulerAngles().z, 0);
}

TEST_F(UIMotion, AClipFadesAnImageOnceForAFlag) {
    AnimatorGraph graph;
    graph.State("Idle").Fade(0);
    // Alpha runs from 1 to 0 in one second, so it is 0.5 half way. On exit the flag has to be
    // cleared: were it still set, Blink would start again and the last check, at 1.5 seconds,
    // would not find 1.
    graph.State("Blink", Clip(1).Animate("", Properties::GRAPHIC_ALPHA, {{0, 1}, {1, 0}}))
        .Then("Idle")
        .OnExit(CheckAnimation{"Blink"});
    graph.Go("Idle", "Blink").If("Blink");
    Icon<Animator>([&](Animator& animator) { animator.SetGraph(graph); })->SetBool("Blink", true);
    RunFor(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, CLOSE);
    RunFor(1);
    EXPECT_EQ(image->color.a, 1);
}

class Transformer : public EngineTest {
protected:
    using Option = SimpleTransformer2::EOption;

    // "Far" climbs to 4 at the end of its time, so half way it is at 2, twice the distance to the
    // goal.
    Transformer() { mover->curves = {{"Even", Curve::Linear()}, {"Far", Curve::Linear(0, 0, 1, 4)}}; }

    Ref<Transform> Pose(std::string key, Vec3 position) {
        const Ref<SimpleTransformInfo> info = mover->infos.emplace_back(Spawn<SimpleTransformInfo>());
        info->Key = std::move(key);
        // Rotation and scale differ from those of a fresh object, so a move that copies more than
        // it was asked to shows up.
        info->transform->SetLocalPose(position, Euler(0, 90, 0), Vec3(2));
        return info->transform;
    }

    // The order of these members matters: Pose adds to the mover's list while end is being
    // initialised, and done is bound to the mover too.
    Ref<SimpleTransformer2> mover = Spawn<SimpleTransformer2>();
    Ref<Transform> target = Spawn()->transform;
    Ref<Transform> end = Pose("End", {4, 0, 0});
    int calls = 0;
    Callback<> done{mover, [this] { ++calls; }};
};

TEST_F(Transformer, OvershootsOnlyUnclampedAndFollowsAMovingEnd) {
    const Ref<Transform> held = Spawn()->transform;
    mover->Change(target, Option::Position, 1, "End", "Far", done, false);
    mover->Change(held, Option::Position | Option::Scale, 1, "End", "Far", done, true);
    RunFor(0.5f);
    // The curve gives 2 at half time: unclamped that is 2 * 4 = 8, while the clamped move is held
    // at the goal, 4.
    EXPECT_NEAR(target->Position().x, 8, CLOSE);
    EXPECT_NEAR(held->Position().x, 4, CLOSE);
    // The goal is moved in mid-flight. Both ends of the check matter: the mover reads the goal
    // live, and it finishes on the goal itself, not at four times the distance the curve would
    // give.
    end->SetPosition({0, 0, 7});
    RunFor(0.6f);
    EXPECT_EQ(target->Position(), Vec3(0, 0, 7));
    EXPECT_EQ(target->LocalScale(), Vec3(1));
    EXPECT_EQ(held->LocalScale(), Vec3(2));
    EXPECT_EQ(calls, 2);
}

TEST_F(Transformer, FliesOnACurveAndShakesBackToItsPlace) {
    Pose("Top", {2, 4, 0});
    mover->ChangePositionBezier(target, SimpleTransformer2::EUpdateOption::FixedUpdate, 1, "Top", "End", "Even", done);
    RunFor(0.5f);
    // A curve from 0 over a control point at height 4 back to 0 has the height 2 * 0.5 * 0.5 * 4 =
    // 2 at half time.
    EXPECT_NEAR(target->Position().y, 2, CLOSE);
    RunFor(0.6f);
    mover->Shake(target, 0.3f, 3, 1, 0.5f, true);
    RunFor(0.15f);
    // The target must be off its place during the shake and exactly back on it afterwards, with no
    // offset left behind.
    EXPECT_NE(target->Position(), end->Position());
    RunFor(0.5f);
    EXPECT_EQ(target->Position(), end->Position());
}

TEST_F(Transformer, ARefusedRequestIsLoggedAndStillCallsBack) {
    // An option of 0 selects nothing to change. The next request fails because its start pose is
    // unknown. Both return false and still run the callback without a frame passing, so a caller
    // waiting for it is not left hanging.
    EXPECT_FALSE(mover->Change(target, 0, 1, "End", "Even", done, true));
    EXPECT_EQ(log.TakeErrors("option: 0"), 1);
    EXPECT_FALSE(mover->Change(target, Option::Scale, 1, "Nowhere", "End", "Even", done, true));
    EXPECT_EQ(log.TakeErrors("[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: Nowhere"), 1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
