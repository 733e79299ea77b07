/*
 * Turns a share of time into a share of movement. One In curve per family is enough: Formula
 * splits the enum value into a family and a side, gets Out by turning the In curve about its
 * middle, and InOut by joining half-size copies of both. The call operator pins the ends before a
 * formula runs.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

constexpr int SIDES = 3;
constexpr float USUAL_OVERSHOOT = 1.70158f;
constexpr float USUAL_PERIOD = 0.3f;

float BackIn(float t, float strength) {
    const float overshoot = strength > 0 ? strength : USUAL_OVERSHOOT;
    // Negative while t < overshoot / (1 + overshoot), about 0.63 for the usual strength, which is
    // the pull back before the move.
    return t * t * (t + overshoot * (t - 1));
}

float ElasticIn(float t, float strength, float period) {
    // The floor of 1 also covers an untuned 0 and keeps 1 / amplitude within the domain of asin.
    const float amplitude = std::max(strength, 1.0f);
    const float frequency = 2 * PI / (period > 0 ? period : USUAL_PERIOD);
    // The asin phase makes the sine 1 / amplitude at t = 1, so the curve ends on 1 for every
    // amplitude.
    return amplitude * std::exp2(10 * (t - 1)) * std::sin(std::asin(1 / amplitude) - (t - 1) * frequency);
}

// A fall and three ever lower hops, each a parabola about its peak.
float BounceOut(float t) {
    // Neighbouring hops meet at 1: at t = 0.363636 the first gives 7.5625 * 0.1322 and the second
    // 7.5625 * 0.0331 + 0.75.
    const auto hop = [t](float peakTime, float peak) { return 7.5625f * (t - peakTime) * (t - peakTime) + peak; };
    if (t < 0.363636f) return hop(0, 0);
    if (t < 0.727273f) return hop(0.545455f, 0.75f);
    if (t < 0.909091f) return hop(0.818182f, 0.9375f);
    return hop(0.954545f, 0.984375f);
}

float SineIn(float t) { return 1 - std::cos(t * PI / 2); }

float EaseIn(Family family, float t, const Easing& tuning) {
    switch (family) {
        case Family::Sine: return SineIn(t);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return BackIn(t, tuning.strength);
        case Family::Elastic: return ElasticIn(t, tuning.strength, tuning.period);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Easing::operator()(float t) const {
    if (t <= 0) return 0;
    return t >= 1 ? 1 : Formula(t);
}

float Easing::Formula(float t) const {
    if (ease == Ease::Linear) return t;
    // The keys' own ease, which the animators ask for most, without the search for its family and side.
    if (ease == Ease::InOutSine) return t < 0.5f ? SineIn(2 * t) / 2 : 1 - SineIn(2 - 2 * t) / 2;
    // Relies on Ease listing its families in the order of Family: OutCubic gives 8 - 1 = 7, so
    // family 7 / 3 = 2 and side 7 % 3 = 1.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float x) { return EaseIn(static_cast<Family>(index / SIDES), x, *this); };
    switch (static_cast<Side>(index % SIDES)) {
        case Side::In: return in(t);
        case Side::Out: return 1 - in(1 - t);
        case Side::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}
