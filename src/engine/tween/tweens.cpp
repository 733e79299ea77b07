/*
 * Fills in tween states from the run's shared pool and hands back handles to them. Most calls for
 * transforms just pick a property and go through To, Punch, Shake, Jump or StartTurn, which get
 * their state from Start; Progress, After and Sequence carry no property and take theirs from the
 * pool directly. Nothing moves during these calls: a state holds a shape with its end, points or
 * callback, and is played in later tween steps. Killing, finding and counting walk the same pool.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_pool.h"

namespace Tweens {
namespace {

using Shape = TweenState::Shape;
using namespace Properties;

// A type of its own, so that PerRun gives shakes a generator apart from other users of random
// numbers.
struct ShakeRandom : RandomGenerator {};

TweenPool& Pool() { return PerRun<TweenPool>(); }

TweenState& Start(Ref<Object> target, const Property& property, Shape shape, AnimValue end, float seconds) {
    TweenState& state = Pool().Start(target, shape, seconds);
    // Only the address is kept, so the property must outlive the tween.
    state.property = &property;
    state.end = end.lanes;
    return state;
}

Tween StartTurn(Ref<Transform> target, const Property& property, Shape shape, AnimValue end, float seconds) {
    return TweenPool::HandleOf(Start(target, property, shape, end, seconds));
}

// `offsetOf` is given each swing's number and how much of the full strength is left by then.
template <class OffsetOf>
Tween StartWobble(Ref<Object> target, const Property& property, float seconds, int vibrato, OffsetOf offsetOf) {
    TweenState& state = Start(target, property, Shape::Wobble, {}, seconds);
    // A vibrato of 10 over 0.5 seconds gives 5 legs: swings at 1, 0.8, 0.6 and 0.4 of the
    // strength, then the closing zero. The minimum of 2 leaves one swing out and the way back,
    // even for a very short tween or a vibrato of 0.
    const int legs = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    for (int swing = 0; swing < legs - 1; ++swing) {
        state.points.push_back(offsetOf(swing, 1 - static_cast<float>(swing) / static_cast<float>(legs)));
    }
    // The loop never reaches zero by itself, as its last swing still has 2 / legs of the strength.
    // Without this point the value would not come back to its start.
    state.points.emplace_back(0);
    return TweenPool::HandleOf(state).Linear();
}

template <class Doomed>
void KillIf(Doomed doomed) {
    // Clears a flag and removes nothing, so the pool keeps its entries while ForEach walks it.
    Pool().ForEach([&](TweenState& state) { state.alive = !doomed(state); });
}

}  // namespace

Tween To(Ref<Object> target, const Property& property, AnimValue end, float seconds, Lanes lanes) {
    TweenState& state = Start(target, property, Shape::Line, end, seconds);
    state.lanes = lanes;
    return TweenPool::HandleOf(state);
}

Tween Punch(Ref<Object> target, const Property& property, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return StartWobble(target, property, seconds, vibrato, [&](int swing, float left) {
        // Odd swings go to the other side, shortened by the elasticity. With 5 legs and an
        // elasticity of 0.5 the factors are 1, -0.4, 0.6, -0.2 and the closing 0; with an
        // elasticity of 0 the odd swings stop at the start.
        return amount * left * (swing % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f));
    });
}

Tween Shake(Ref<Object> target, const Property& property, Vec3 strength, float seconds, int vibrato, bool fadeOut) {
    RandomGenerator& random = PerRun<ShakeRandom>();
    // The jolt before, without its fade. It begins at zero, so the first jolt's dot product is 0
    // and it keeps its direction. After (1, 0, 0), a jolt of (0.5, 0.2, 0) gives 0.5 and is turned
    // round to (-0.5, -0.2, 0).
    Vec3 last(0);
    // StartWobble calls this before it returns, so the locals captured by reference are still
    // alive, and the whole shake is drawn at its start.
    return StartWobble(target, property, seconds, vibrato, [&](int, float left) {
        Vec3 jolt{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        jolt *= strength;
        // Two jolts to the same side would read as a drift.
        last = glm::dot(jolt, last) > 0 ? -jolt : jolt;
        return fadeOut ? last * left : last;
    });
}

Tween Jump(Ref<Object> target, const Property& property, Vec3 end, float height, int jumps, float seconds) {
    TweenState& state = Start(target, property, Shape::Jump, end, seconds);
    state.jumpHeight = height;
    // A count of 0 or less still makes one arc.
    state.jumps = std::max(jumps, 1);
    return TweenPool::HandleOf(state).Linear();
}

Tween Move(Ref<Transform> target, Vec3 end, float seconds) { return To(target, POSITION, end, seconds); }
Tween Move(Ref<Transform> target, Lanes axis, float end, float seconds) {
    return To(target, POSITION, end, seconds, axis);
}
Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds) { return To(target, LOCAL_POSITION, end, seconds); }
Tween LocalMove(Ref<Transform> target, Lanes axis, float end, float seconds) {
    return To(target, LOCAL_POSITION, end, seconds, axis);
}
Tween Scale(Ref<Transform> target, AnimValue end, float seconds) { return To(target, SCALE, end, seconds); }
Tween Scale(Ref<Transform> target, Lanes axis, float end, float seconds) {
    return To(target, SCALE, end, seconds, axis);
}

Tween Rotate(Ref<Transform> target, Quat end, float seconds) {
    return StartTurn(target, ROTATION, Shape::Turn, end, seconds);
}
// The angles become a single orientation here, so whole turns are lost: 360 degrees ends where it
// began. Spin passes the degrees on as they are.
Tween Rotate(Ref<Transform> target, Vec3 degrees, float seconds) { return Rotate(target, Euler(degrees), seconds); }
Tween LocalRotate(Ref<Transform> target, Quat end, float seconds) {
    return StartTurn(target, LOCAL_ROTATION, Shape::Turn, end, seconds);
}
Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds) {
    return LocalRotate(target, Euler(degrees), seconds);
}
Tween Spin(Ref<Transform> target, Vec3 degrees, float seconds) {
    return StartTurn(target, LOCAL_ROTATION, Shape::Spin, degrees, seconds);
}

Tween LookAt(Ref<Transform> target, Vec3 point, float seconds) {
    // The position is read right below, so a missing target must be turned away first.
    if (!target) return {};
    const Vec3 direction = point - target->Position();
    // A point at the target's own position gives no direction, so the tween then runs to the
    // present rotation. The direction is worked out once, at this call; later movement of the
    // target or the point does not change it.
    return Rotate(target, direction == Vec3(0) ? target->Rotation() : LookRotation(direction), seconds);
}

Tween PunchPosition(Ref<Transform> target, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(target, LOCAL_POSITION, amount, seconds, vibrato, elasticity);
}
Tween PunchRotation(Ref<Transform> target, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    // The swings are vectors, hence the property in angles and not the quaternion one that
    // LocalRotate uses.
    return Punch(target, LOCAL_ANGLES, degrees, seconds, vibrato, elasticity);
}
Tween PunchScale(Ref<Transform> target, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(target, SCALE, amount, seconds, vibrato, elasticity);
}
Tween ShakePosition(Ref<Transform> target, Vec3 strength, float seconds, int vibrato, bool fadeOut) {
    return Shake(target, LOCAL_POSITION, strength, seconds, vibrato, fadeOut);
}
Tween ShakeRotation(Ref<Transform> target, Vec3 degrees, float seconds, int vibrato, bool fadeOut) {
    return Shake(target, LOCAL_ANGLES, degrees, seconds, vibrato, fadeOut);
}

Tween Jump(Ref<Transform> target, Vec3 end, float height, int jumps, float seconds) {
    return Jump(target, POSITION, end, height, jumps, seconds);
}
Tween LocalJump(Ref<Transform> target, Vec3 end, float height, int jumps, float seconds) {
    return Jump(target, LOCAL_POSITION, end, height, jumps, seconds);
}

Tween Path(Ref<Transform> target, std::span<const Vec3> waypoints, float seconds) {
    TweenState& state = Start(target, POSITION, Shape::Path, {}, seconds);
    // Copies the waypoints, so the caller's span need not outlive the call.
    state.points.assign(waypoints.begin(), waypoints.end());
    return TweenPool::HandleOf(state);
}

Tween Progress(Ref<Object> owner, float seconds, std::function<void(float)> apply) {
    TweenState& state = Pool().Start(owner, Shape::Progress, seconds);
    state.applyProgress = std::move(apply);
    return TweenPool::HandleOf(state);
}

Tween After(Ref<Object> owner, float seconds, std::function<void()> callback) {
    // A tween without a shape serves as a timer, with the callback run on its completion.
    return TweenPool::HandleOf(Pool().Start(owner, Shape::None, seconds)).OnComplete(owner, std::move(callback));
}

TweenSequence Sequence(Ref<Object> owner) {
    // Starts with a length of 0, as the steps are added afterwards through the returned sequence.
    return TweenSequence(TweenPool::HandleOf(Pool().Start(owner, Shape::Sequence, 0)));
}

void Kill(Ref<Object> target) {
    KillIf([&](const TweenState& state) { return state.target == target; });
}

void KillId(std::string_view id) {
    // Tweens without an id hold an empty one, so an empty argument would otherwise match all of
    // those.
    KillIf([&](const TweenState& state) { return !id.empty() && state.id == id; });
}

void KillPlayingExcept(const std::function<bool(std::string_view id)>& spare) {
    // Paused and completed tweens drop out before `spare` is asked, so it hears the ids of playing
    // ones alone.
    KillIf([&](const TweenState& state) { return !state.paused && !state.complete && !spare(state.id); });
}

bool IsTweening(Ref<Object> target) {
    bool found = false;
    Pool().ForEach([&](const TweenState& state) { found |= state.target == target && !state.complete; });
    return found;
}

Tween Find(std::string_view id) {
    Tween found;
    Pool().ForEach([&](const TweenState& state) {
        // Each match replaces the one before, so the last that ForEach visits wins. That this is
        // the newest rests on the pool being walked in starting order.
        if (!id.empty() && state.id == id) found = TweenPool::HandleOf(state);
    });
    return found;
}

int Count() {
    int count = 0;
    // Has no test for paused or completed tweens, so those that ForEach visits count too.
    Pool().ForEach([&](const TweenState&) { ++count; });
    return count;
}

}  // namespace Tweens
