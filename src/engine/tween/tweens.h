#pragma once

#include <cmath>
#include <concepts>
#include <span>

#include "engine/tween/tween.h"

// Starts and finds tweens. A tween plays from the next tween step on, and dies with its target.
//
//   Tweens::Scale(transform, 1, 0.25f).From(0).Eased(Ease::OutBack).OnComplete(this, [this] { Open(); });
//   Tweens::Sequence(this).Then(Tweens::Fade(group, 1, 0.5f)).Wait(10).Then(Tweens::Fade(group, 0, 0.5f));
//
// Those for the UI are in "engine/tween/ui_tweens.h", those for sprites, materials and cameras in "render_tweens.h".
namespace Tweens {

// Which lanes of a value a tween writes; the others stay free for other code.
enum Lanes : uint8_t { X = 1, Y = 2, Z = 4, W = 8, ALPHA = W, ALL = X | Y | Z | W };

// `target` must be of the property's class.
Tween To(Ref<Object> target, const Property& property, AnimValue end, float seconds, Lanes lanes = ALL);
// Out by `amount` and back to the start in dying swings. `vibrato` is swings a second; `elasticity`, from 0 to 1, is
// how far they reach past the start.
Tween Punch(Ref<Object> target, const Property& property, Vec3 amount, float seconds, int vibrato = 10,
            float elasticity = 1);
// Random jolts of up to `strength` on each axis, `vibrato` of them a second, which end at the start.
Tween Shake(Ref<Object> target, const Property& property, Vec3 strength, float seconds, int vibrato = 10,
            bool fadeOut = true);
// To `end` in arcs that rise `height` above the straight line.
Tween Jump(Ref<Object> target, const Property& property, Vec3 end, float height, int jumps, float seconds);

Tween Move(Ref<Transform> target, Vec3 end, float seconds);
Tween Move(Ref<Transform> target, Lanes axis, float end, float seconds);
Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds);
Tween LocalMove(Ref<Transform> target, Lanes axis, float end, float seconds);
// A single number scales uniformly.
Tween Scale(Ref<Transform> target, AnimValue end, float seconds);
Tween Scale(Ref<Transform> target, Lanes axis, float end, float seconds);

// These turn the shortest way.
Tween Rotate(Ref<Transform> target, Quat end, float seconds);
Tween Rotate(Ref<Transform> target, Vec3 degrees, float seconds);
Tween LocalRotate(Ref<Transform> target, Quat end, float seconds);
Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds);
Tween LookAt(Ref<Transform> target, Vec3 point, float seconds);
// Turns about the target's own axes, by any number of turns.
Tween Spin(Ref<Transform> target, Vec3 degrees, float seconds);

Tween PunchPosition(Ref<Transform> target, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Transform> target, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Transform> target, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<Transform> target, Vec3 strength, float seconds, int vibrato = 10, bool fadeOut = true);
Tween ShakeRotation(Ref<Transform> target, Vec3 degrees, float seconds, int vibrato = 10, bool fadeOut = true);

Tween Jump(Ref<Transform> target, Vec3 end, float height, int jumps, float seconds);
Tween LocalJump(Ref<Transform> target, Vec3 end, float height, int jumps, float seconds);
// Through the waypoints in straight lines; with a linear ease, at an even speed.
Tween Path(Ref<Transform> target, std::span<const Vec3> waypoints, float seconds);

// Hands `apply` the eased progress, from 0 to 1.
Tween Progress(Ref<Object> owner, float seconds, std::function<void(float)> apply);

// Hands `apply` a number, vector or colour on its way. Whole numbers are rounded, and arrive exactly.
template <class T, class Apply>
Tween Value(Ref<Object> owner, T start, std::type_identity_t<T> end, float seconds, Apply apply) {
    return Progress(owner, seconds, [start, end, apply](float progress) {
        if (progress == 1) {
            apply(end);
        } else if constexpr (std::integral<T>) {
            const long double from = start;
            apply(Saturate<T>(std::nearbyint(from + (end - from) * progress)));
        } else {
            const Vec4 from = AnimValue(start).lanes;
            apply(AnimValue(from + (AnimValue(end).lanes - from) * progress).template As<T>());
        }
    });
}

// A delayed call, which goes on while its owner is inactive.
Tween After(Ref<Object> owner, float seconds, std::function<void()> callback);
TweenSequence Sequence(Ref<Object> owner);

// Killing stops tweens where they are. A transform's tweens are not those of the components beside it.
void Kill(Ref<Object> target);
void KillId(std::string_view id);
// Kills each playing tween unless `spare` says yes to its id, which is empty if it has none.
void KillPlayingExcept(const std::function<bool(std::string_view id)>& spare);
// True for paused tweens too, but not for completed ones.
bool IsTweening(Ref<Object> target);
// The newest tween with this id, or an empty handle.
Tween Find(std::string_view id);
int Count();

}  // namespace Tweens
