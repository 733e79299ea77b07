/*
 * Moves scene objects along arcs and plays short scale and lift tweens on them. World and local
 * jumps run through one coroutine, which asks for the arc's point at each frame's progress; the
 * void variants start it on the application, while the Routine variants leave running it to the
 * caller. Some tweens first check the game clock and set the final scale outright when it has not
 * started.
 */
#include "framework/gameplay/motion_helper.h"

#include "app/app.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "framework/motion/anim_hash.h"

namespace Common::Helper {
namespace {

constexpr float STEP_SECONDS = 0.15f, PUNCH_SECONDS = 0.3f;
constexpr int PUNCH_VIBRATO = 3;

// Takes its arguments by value, since the coroutine lives on after the call that made it has
// returned.
Routine Jump(Ref<Transform> jumper, bool isLocal, Vec3 target, float time, float height, bool look,
             Callback<> callback) {
    const Vec3 start = isLocal ? jumper->LocalPosition() : jumper->Position();
    // A jump over distance 4 with `height` 0.5 peaks 2 above the straight line.
    const float arcHeight = Distance(start, target) * height;
    for (float progress = 0; progress < 1;) {
        // The jumper may be destroyed between frames; the jump then ends without running the
        // callback.
        if (!jumper) co_return;
        // With a time of 0.5 and a frame of 0.1, progress grows by 0.2. The cap at 1 makes the
        // last point exactly the target, and a time of zero or less lands in the first step.
        progress = time > 0 ? std::min(progress + Time::Delta() / time, 1.f) : 1;
        const Vec3 point = ParabolaPoint(start, target, arcHeight, progress);
        if (look) jumper->LookAt(point, jumper->Forward());
        isLocal ? jumper->SetLocalPosition(point) : jumper->SetPosition(point);
        co_await NextFrame();
    }
    callback();
    co_await NextFrame();
}

Routine After(float delay, Callback<> action) {
    co_await WaitForSeconds(delay);
    action();
}

Tween Punch(const Ref<Transform>& target, Vec3 amount) {
    return Tweens::PunchScale(target, amount, PUNCH_SECONDS, PUNCH_VIBRATO).Linear();
}

// Before the game's clock has started there is nobody to watch.
bool SkipsTo(const Ref<Transform>& target, float scale) {
    if (Time::Now() > 0) return false;
    target->SetLocalScale(scale);
    return true;
}

}  // namespace

Vec3 ParabolaPoint(Vec3 start, Vec3 target, float arcHeight, float progress) {
    if (progress >= 1) return target;
    const float fromPeak = progress - 0.5f;
    // The factor is 0 at both ends and 1 halfway: at progress 0.25, 1 - 4 * 0.0625 lifts the point
    // by 0.75 of the arc height.
    return Lerp(start, target, progress) + Vec::UP * ((1 - 4 * fromPeak * fromPeak) * arcHeight);
}

void Parabola(const Ref<Transform>& jumper, Vec3 target, float time, float height, bool look, Callback<> callback) {
    App::Coroutine(ParabolaCoroutine(jumper, target, time, height, look, std::move(callback)));
}

void LocalParabola(const Ref<Transform>& jumper, Vec3 target, float time, float height, bool look,
                   Callback<> callback) {
    App::Coroutine(LocalParabolaCoroutine(jumper, target, time, height, look, std::move(callback)));
}

Routine ParabolaCoroutine(Ref<Transform> jumper, Vec3 target, float time, float height, bool look,
                          Callback<> callback) {
    return Jump(jumper, false, target, time, height, look, std::move(callback));
}

Routine LocalParabolaCoroutine(Ref<Transform> jumper, Vec3 target, float time, float height, bool look,
                               Callback<> callback) {
    return Jump(jumper, true, target, time, height, look, std::move(callback));
}

void CheckPlayTime(float delay, Callback<> action) { App::Coroutine(After(delay, std::move(action))); }

bool CheckPath(const Ref<NavMeshAgent>& agent, Vec3 target) {
    constexpr float REACH = 1;
    // Both ends must lie within REACH of the mesh before a path is tried, and a partial path
    // counts as no path.
    return NavMesh::SamplePosition(agent->transform->Position(), REACH) && NavMesh::SamplePosition(target, REACH) &&
           agent->CalculatePath(target).status == NavMeshPathStatus::Complete;
}

void ChangeLayer(const Ref<GameObject>& object, int layer) {
    if (object) object->SetLayer(layer);
}

void ChangeLayerRecursively(const Ref<GameObject>& object, int layer) {
    if (object) object->SetLayerRecursively(layer);
}

void CreateAnimation(const Ref<Animator>& animator, bool on) {
    if (animator) animator->SetBool(AnimHash::Create, on);
}

void CreateAnimationY(const Ref<Transform>& target, float power) {
    if (SkipsTo(target, 1)) return;
    // Starts with no height, grows to full scale and then wobbles along Y by `power`.
    target->SetLocalScale({1, 0, 1});
    Tweens::Sequence(target).Then(Tweens::Scale(target, 1, STEP_SECONDS).Linear()).Then(Punch(target, {0, power, 0}));
}

void UnlockFloorAnimation(const Ref<Transform>& target) {
    constexpr float LIFT = 0.5f;
    if (SkipsTo(target, 1)) return;
    // The two moves are relative and cancel out (+0.5, a punch, then -0.5), so the floor ends at
    // the height it started from.
    Tweens::Sequence(target)
        .Then(Tweens::LocalMove(target, Tweens::Y, LIFT, STEP_SECONDS).Relative())
        .Then(Punch(target, Vec3(0.1f)))
        .Then(Tweens::LocalMove(target, Tweens::Y, -LIFT, STEP_SECONDS).Relative());
}

void DisableAnimation(const Ref<Transform>& target) {
    // Shrinks from 1 whatever the present scale is. The object is left active at scale 0.
    if (!SkipsTo(target, 0)) Tweens::Scale(target, 0, STEP_SECONDS).From(1).Linear();
}

}  // namespace Common::Helper
