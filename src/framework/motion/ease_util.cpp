/*
 * Evaluates easing formulas, singly or as two joined at a split time, and samples them into the
 * keys of a Curve. Each ToAnimationCurve overload ends in a lambda around Interpolate, which
 * Sampled calls once for each key.
 */
#include "framework/motion/ease_util.h"

#include <algorithm>
#include <array>

#include "engine/tween/ease.h"

namespace EaseUtil {
namespace {

// By EaseType.
constexpr std::array FUNCTIONS{
    Ease::Linear,  Ease::InSine,   Ease::OutSine, Ease::InQuad,    Ease::OutQuad,    Ease::InCubic,  Ease::OutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InQuint, Ease::OutQuint,  Ease::InExpo,     Ease::OutExpo,  Ease::InCirc,
    Ease::OutCirc, Ease::InBack,   Ease::OutBack, Ease::InElastic, Ease::OutElastic, Ease::InBounce, Ease::OutBounce};

template <class Function>
Curve Sampled(Function function, uint16_t keyCount) {
    // At least two keys, so that both time 0 and time 1 are sampled.
    const int count = std::max<int>(keyCount, 2);
    std::vector<Curve::Key> keys;
    for (int i = 0; i < count; ++i) {
        const float time = i == count - 1 ? 1 : static_cast<float>(1.0 / count * i);
        keys.push_back({time, function(time)});
    }
    return Curve(std::move(keys));
}

}  // namespace

// The enum value is the index, so FUNCTIONS must keep the order of EaseType; `at` throws for a
// value beyond it.
float Interpolate(EaseType type, float t) { return Easing(FUNCTIONS.at(static_cast<size_t>(type))).Formula(t); }

float Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    // Each part is scaled in time and value alike. With `p` 0.25 and `t` 0.5, `typeB` is asked at
    // 1/3, and its result is multiplied by 0.75 and raised by 0.25.
    return t < p ? Interpolate(typeA, t / p) * p : (1 - p) * Interpolate(typeB, (t - p) / (1 - p)) + p;
}

void ToAnimationCurve(Curve& curve, EaseType type, uint16_t keyCount) {
    curve = Sampled([=](float t) { return Interpolate(type, t); }, keyCount);
}

void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, uint16_t keyCount) {
    ToAnimationCurve(curve, typeA, typeB, 0.5f, keyCount);
}

void ToAnimationCurve(Curve& curve, EaseType typeA, EaseType typeB, float p, uint16_t keyCount) {
    curve = Sampled([=](float t) { return Interpolate(typeA, typeB, t, p); }, keyCount);
}

}  // namespace EaseUtil
